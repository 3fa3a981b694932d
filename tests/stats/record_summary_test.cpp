/*
 * Tests RecordSummary, built from per-day rows of date, characters and seconds, from goal changes
 * that each take effect from a date, from the current goal and from today's day number. It checks
 * the current and longest streaks, totals, zero-filled recent days and the CSV export.
 */
#include "stats/record_summary.h"

#include <gtest/gtest.h>

#include "base/calendar_day.h"

namespace kalamo {
namespace {

// Assumes the key parses as a date; every key passed here does.
long long Day(const char* key) {
    return DayNumberOf(key).value();
}

struct StreakCase {
    const char* name;
    std::vector<DayRecord> days;
    std::vector<GoalChange> goals;
    std::int64_t goal;
    int current;
    int longest;
};

TEST(RecordSummary, StreaksCountDaysInARowThatMetTheirGoal) {
    // Trace of the first case: 7th to 9th meet 100, giving longest 3. The missing 10th breaks the
    // run, so 11th and 12th give 2. The 13th at 50 is today and not yet met, so the current streak
    // stays 2.
    const StreakCase cases[] = {
        {"a missing day breaks a streak; today not yet met keeps yesterday's",
         {{"2026-12-07", 100, 0},
          {"2026-12-08", 120, 0},
          {"2026-12-09", 300, 0},
          {"2026-12-11", 100, 0},
          {"2026-12-12", 100, 0},
          {"2026-12-13", 50, 0}},
         {},
         100,
         2,
         3},
        {"today met joins the streak",
         {{"2026-12-12", 100, 0}, {"2026-12-13", 100, 0}},
         {},
         100,
         2,
         2},
        {"a day under its goal breaks it, and so does a yesterday not met",
         {{"2026-12-10", 100, 0}, {"2026-12-11", 99, 0}, {"2026-12-12", 0, 0}},
         {},
         100,
         0,
         1},
        {"a goal raised today leaves the days before met under their own",
         {{"2026-12-10", 150, 0}, {"2026-12-11", 150, 0}, {"2026-12-12", 150, 0}},
         {{"1970-01-01", 100}, {"2026-12-13", 1000}},
         1000,
         3,
         3},
        {"a day written after a raise is measured by the new goal",
         {{"2026-12-10", 150, 0}, {"2026-12-11", 150, 0}, {"2026-12-12", 450, 0}},
         {{"1970-01-01", 100}, {"2026-12-12", 500}},
         500,
         0,
         2},
        {"rows that name no day are left out",
         {{"yesterday", 5000, 0}, {"2026-12-13", 100, 0}},
         {},
         100,
         1,
         1},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordSummary summary(c.days, c.goals, c.goal, Day("2026-12-13"));
        EXPECT_EQ(summary.currentStreak(), c.current);
        EXPECT_EQ(summary.longestStreak(), c.longest);
    }
}

TEST(RecordSummary, TotalsAndTheLastDaysIncludeDaysNotWritten) {
    const RecordSummary summary({{"2026-11-30", 7, 60}, {"2026-12-02", 5, 30}}, {}, 1000,
                                Day("2026-12-02"));
    EXPECT_EQ(summary.totalChars(), 12);
    EXPECT_EQ(summary.totalSeconds(), 90);
    // Four days ending on 12-02: 11-29 has no row and gives 0, 11-30 gives 7, 12-01 gives 0 and
    // 12-02 gives 5.
    EXPECT_EQ(summary.lastDays(4), (std::vector<std::int64_t>{0, 7, 0, 5}));
}

TEST(RecordSummary, TheCsvIsUtf8WithAByteOrderMarkAndEveryDayKept) {
    const RecordSummary summary({{"2026-12-12", 1200, 3600}, {"2026-12-13", 30, 61}},
                                {{"1970-01-01", 1000}, {"2026-12-13", 2000}}, 2000,
                                Day("2026-12-13"));
    // The goal column uses the goal in effect on each day: 1000 on the 12th, so 1200 meets it, and
    // 2000 from the 13th, so 30 does not.
    const std::string expected = reinterpret_cast<const char*>(
        u8"\uFEFF日期,字数,写作秒数,当日目标,达标\r\n"
        u8"2026-12-12,1200,3600,1000,是\r\n"
        u8"2026-12-13,30,61,2000,否\r\n");
    EXPECT_EQ(summary.csv(), expected);
}

}  // namespace
}  // namespace kalamo
