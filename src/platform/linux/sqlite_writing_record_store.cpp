#include "platform/linux/sqlite_writing_record_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

namespace kalamo {
namespace {

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS days(day TEXT PRIMARY KEY, chars INTEGER NOT NULL, "
    "seconds INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS goals(day TEXT PRIMARY KEY, goal INTEGER NOT NULL);";

// Negative additions take back what a session counted before the writer deleted it; a day
// never drops below nothing.
const char* const kAdd =
    "INSERT INTO days(day, chars, seconds) VALUES(?1, max(?2, 0), max(?3, 0)) "
    "ON CONFLICT(day) DO UPDATE SET chars = max(chars + ?2, 0), seconds = max(seconds + ?3, 0)";

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return Statement(s);
}

}  // namespace

sqlite3* SqliteWritingRecordStore::open() {
    sqlite3* db = nullptr;
    // The record is the writer's own: made private before SQLite fills it, and its journals
    // take the file's mode.
    const int made = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    const int rc =
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        fail(db, "open");
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(db, "schema");
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

bool SqliteWritingRecordStore::fail(sqlite3* db, const char* what) {
    error_ = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    return false;
}

bool SqliteWritingRecordStore::addToDays(const std::vector<DayRecord>& additions) {
    std::unique_ptr<sqlite3, Closer> db(open());
    if (!db) return false;
    if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(db.get(), "begin");
    Statement add = Prepare(db.get(), kAdd);
    for (const DayRecord& r : additions) {
        if (!add) break;
        sqlite3_reset(add.get());
        sqlite3_bind_text(add.get(), 1, r.day.data(), static_cast<int>(r.day.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(add.get(), 2, r.chars);
        sqlite3_bind_int64(add.get(), 3, r.seconds);
        if (sqlite3_step(add.get()) != SQLITE_DONE) {
            fail(db.get(), "add");
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (!add) {
        fail(db.get(), "prepare");
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(db.get(), "commit");
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

std::optional<std::vector<DayRecord>> SqliteWritingRecordStore::readDays() {
    std::unique_ptr<sqlite3, Closer> db(open());
    if (!db) return std::nullopt;
    Statement read = Prepare(db.get(), "SELECT day, chars, seconds FROM days ORDER BY day");
    if (!read) return fail(db.get(), "prepare"), std::nullopt;
    std::vector<DayRecord> days;
    int rc;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        const auto* day = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
        days.push_back({day ? day : "", sqlite3_column_int64(read.get(), 1),
                        sqlite3_column_int64(read.get(), 2)});
    }
    if (rc != SQLITE_DONE) return fail(db.get(), "read"), std::nullopt;
    return days;
}

bool SqliteWritingRecordStore::setGoal(const GoalChange& change) {
    std::unique_ptr<sqlite3, Closer> db(open());
    if (!db) return false;
    Statement set = Prepare(db.get(), "INSERT OR REPLACE INTO goals(day, goal) VALUES(?1, ?2)");
    if (!set) return fail(db.get(), "prepare");
    sqlite3_bind_text(set.get(), 1, change.day.data(), static_cast<int>(change.day.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int64(set.get(), 2, change.goal);
    if (sqlite3_step(set.get()) != SQLITE_DONE) return fail(db.get(), "goal");
    return true;
}

std::optional<std::vector<GoalChange>> SqliteWritingRecordStore::readGoals() {
    std::unique_ptr<sqlite3, Closer> db(open());
    if (!db) return std::nullopt;
    Statement read = Prepare(db.get(), "SELECT day, goal FROM goals ORDER BY day");
    if (!read) return fail(db.get(), "prepare"), std::nullopt;
    std::vector<GoalChange> goals;
    int rc;
    while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
        const auto* day = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
        goals.push_back({day ? day : "", sqlite3_column_int64(read.get(), 1)});
    }
    if (rc != SQLITE_DONE) return fail(db.get(), "read"), std::nullopt;
    return goals;
}

}  // namespace kalamo
