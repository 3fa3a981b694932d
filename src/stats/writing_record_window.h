#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/kalamo.h"
#include "platform/writing_record_store.h"
#include "stats/writing_record.h"

namespace kalamo {

// The window "写作记录": today's characters and minutes against the daily goal, the goal
// itself, the streaks, the totals, the last 30 days and a year of days; "导出" writes the
// record as CSV.
class WritingRecordWindow {
  public:
    static constexpr std::int64_t kDefaultGoal = 1000;
    static constexpr std::int64_t kLargestGoal = 1000000;
    static constexpr int kChartDays = 30;
    static constexpr int kCalendarDays = 365;

    WritingRecordWindow(Kalamo& k, WritingRecord& record, WritingRecordStore& store)
        : k_(k), record_(record), store_(store) {}

    void Open();
    // Stores the goal typed in the window, then shows the record measured against it.
    void OnConfirmClicked();
    void OnExportClicked();
    // The writing clock's tick: an open window follows the writing every half minute.
    void OnClockTick();
    // 写作记录 / 每日目标 of setting.ini; the default when it holds no usable number.
    std::int64_t goal() const;

  private:
    void applyTheme();
    // A record that cannot be read is said when asked for, not on every refresh.
    void refresh(bool sayFailure);
    std::optional<std::string> csv();

    Kalamo& k_;
    WritingRecord& record_;
    WritingRecordStore& store_;
    int ticks_ = 0;
};

}  // namespace kalamo
