#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/writing_record_store.h"

namespace kalamo {

// What the writing record says about the days up to today: each day's figures, the goal in
// force on it, the streaks of days that met their goal, the totals and the CSV export.
// Days are running day numbers (calendar_day.h).
class RecordSummary {
  public:
    RecordSummary(const std::vector<DayRecord>& days, std::vector<GoalChange> goals,
                  std::int64_t goal, long long today);

    DayRecord day(long long dayNumber) const;
    // Today's goal is the one set now; an earlier day keeps the goal it was written under.
    std::int64_t goalOn(long long dayNumber) const;
    bool met(long long dayNumber) const;
    // Days in a row up to today that met their goal; a today not yet met does not break it.
    int currentStreak() const;
    int longestStreak() const;
    std::int64_t totalChars() const { return totalChars_; }
    std::int64_t totalSeconds() const { return totalSeconds_; }
    // The characters of the `count` days ending today, oldest first.
    std::vector<std::int64_t> lastDays(int count) const;
    // Every day kept, as CSV in UTF-8 with a byte-order mark and CR LF line ends.
    std::string csv() const;

  private:
    std::map<long long, DayRecord> days_;
    std::vector<std::pair<long long, std::int64_t>> goals_;  // in order of day
    std::int64_t goal_;
    long long today_;
    std::int64_t totalChars_ = 0;
    std::int64_t totalSeconds_ = 0;
};

}  // namespace kalamo
