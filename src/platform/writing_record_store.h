#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalamo {

// One day of the writing record; `day` is "YYYY-MM-DD".
struct DayRecord {
    std::string day;
    std::int64_t chars = 0;
    std::int64_t seconds = 0;
    bool operator==(const DayRecord&) const = default;
};

// The daily goal in force from `day` on.
struct GoalChange {
    std::string day;
    std::int64_t goal = 0;
    bool operator==(const GoalChange&) const = default;
};

// Where the writing record is kept. Several running copies write to one record: additions
// add to what is there, never replace it. A failed call returns false or nothing, and
// lastError() says why (English, for the log).
class WritingRecordStore {
  public:
    virtual ~WritingRecordStore() = default;
    // Adds each day's figures to the day's row, all or none.
    virtual bool addToDays(const std::vector<DayRecord>& additions) = 0;
    // Every day, in order of day.
    virtual std::optional<std::vector<DayRecord>> readDays() = 0;
    virtual bool setGoal(const GoalChange& change) = 0;
    // In order of day.
    virtual std::optional<std::vector<GoalChange>> readGoals() = 0;
    virtual std::string lastError() const = 0;
};

}  // namespace kalamo
