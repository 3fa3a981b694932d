/*
 * Indexes the kept days by running day number and sorts the goal changes by day. day() fills a
 * missing day with zeros, goalOn() picks the goal in force on a day, and met() compares the two.
 * The streaks, the last-days series and the CSV are all built on met() and day().
 */
#include "stats/record_summary.h"

#include <algorithm>

#include "base/calendar_day.h"
#include "base/gbk.h"

namespace kalamo {

RecordSummary::RecordSummary(const std::vector<DayRecord>& days, std::vector<GoalChange> goals,
                             std::int64_t goal, long long today)
    : goal_(goal), today_(today) {
    for (const DayRecord& d : days) {
        const std::optional<long long> n = DayNumberOf(d.day);
        if (!n) continue;  // a row written by hand that names no day
        days_[*n] = d;
        totalChars_ += d.chars;
        totalSeconds_ += d.seconds;
    }
    // Changes on a day that cannot be read, or with a goal of 0 or less, are dropped. Sorting the
    // pairs puts the larger goal last among changes on one day, so that goal wins in goalOn.
    for (const GoalChange& g : goals)
        if (const std::optional<long long> n = DayNumberOf(g.day); n && g.goal > 0)
            goals_.emplace_back(*n, g.goal);
    std::sort(goals_.begin(), goals_.end());
}

DayRecord RecordSummary::day(long long n) const {
    const auto found = days_.find(n);
    return found == days_.end() ? DayRecord{DayKeyOf(n), 0, 0} : found->second;
}

std::int64_t RecordSummary::goalOn(long long n) const {
    if (n >= today_) return goal_;
    std::int64_t goal = goal_;
    // The last change on or before n wins, and with none the current goal holds. With changes on
    // day 10 (500) and day 20 (1000) and a goal of 2000, day 15 gives 500 and day 5 gives 2000.
    for (const auto& [from, value] : goals_) {
        if (from > n) break;
        goal = value;
    }
    return goal;
}

bool RecordSummary::met(long long n) const {
    return day(n).chars >= goalOn(n);
}

int RecordSummary::currentStreak() const {
    // If today stands at 800 of 1000, counting starts at yesterday. With days 29 and 28 met and
    // day 27 not kept, the streak is 2.
    long long n = met(today_) ? today_ : today_ - 1;
    int streak = 0;
    while (days_.count(n) && met(n)) {
        ++streak;
        --n;
    }
    return streak;
}

int RecordSummary::longestStreak() const {
    int longest = 0, run = 0;
    long long previous = 0;
    for (const auto& [n, d] : days_) {
        if (n > today_) break;
        if (!met(n)) {
            run = 0;
            continue;
        }
        // A gap in the day numbers restarts the run, so met days 3, 4 and 6 give runs of 1, 2 and
        // 1.
        run = run > 0 && n == previous + 1 ? run + 1 : 1;
        previous = n;
        longest = std::max(longest, run);
    }
    return longest;
}

std::vector<std::int64_t> RecordSummary::lastDays(int count) const {
    std::vector<std::int64_t> chars;
    for (long long n = today_ - count + 1; n <= today_; ++n) chars.push_back(day(n).chars);
    return chars;
}

std::string RecordSummary::csv() const {
    std::string gbk = "日期,字数,写作秒数,当日目标,达标\r\n";
    for (const auto& [n, d] : days_) {
        gbk += d.day + "," + std::to_string(d.chars) + "," + std::to_string(d.seconds) + "," +
               std::to_string(goalOn(n)) + "," + (met(n) ? "是" : "否") + "\r\n";
    }
    return "\xEF\xBB\xBF" + GbkToUtf8(gbk);
}

}  // namespace kalamo
