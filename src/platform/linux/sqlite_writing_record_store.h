#pragma once

#include <memory>
#include <string>

#include "platform/linux/shared_library.h"
#include "platform/writing_record_store.h"

struct sqlite3;

namespace kalamo {

// The writing record in an SQLite file. The file is opened for each call and closed after
// it, so a copy that keeps running never holds it; another copy waiting for the file waits
// up to five seconds. A killed process leaves the last committed state. SQLite itself is
// opened at the first call: start-up never reads the record.
class SqliteWritingRecordStore : public WritingRecordStore {
  public:
    // `path` is native (UTF-8); the file and its tables are made on the first call.
    explicit SqliteWritingRecordStore(std::string path, std::string library = DefaultLibrary());
    ~SqliteWritingRecordStore() override;

    bool addToDays(const std::vector<DayRecord>& additions) override;
    std::optional<std::vector<DayRecord>> readDays() override;
    bool setGoal(const GoalChange& change) override;
    std::optional<std::vector<GoalChange>> readGoals() override;
    std::string lastError() const override { return error_; }

    static std::string DefaultLibrary();

    struct Api;

  private:
    sqlite3* open();
    bool fail(sqlite3* db, const char* what);

    std::string path_;
    std::string error_;
    SharedLibrary library_;
    std::unique_ptr<Api> api_;
    bool bound_ = false;
};

}  // namespace kalamo
