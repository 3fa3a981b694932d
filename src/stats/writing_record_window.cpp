/*
 * Shows and edits the writing record: today's figures, streaks, totals and two day charts, all
 * measured against a daily goal kept in the settings. Each refresh first flushes the live record,
 * then reads the stored days and goal changes and builds a RecordSummary from them with the
 * current goal and today's day number. Confirming a new goal records it from today, writes it to
 * the settings and refreshes; export builds the same summary and writes it as CSV. Opening and
 * confirming report unreadable records, while the clock tick refreshes an open window quietly
 * every WritingRecord::kFlushSeconds ticks.
 */
#include "stats/writing_record_window.h"

#include "base/calendar_day.h"
#include "base/gbk.h"
#include "core/messages.h"
#include "stats/record_summary.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/record_colours.h"

namespace kalamo {
namespace {

// The section and key of the goal in the settings; goal() reads this pair and OnConfirmClicked
// writes it.
const char kSection[] = "写作记录";
const char kGoalKey[] = "每日目标";

// A control's full name is the window's name, a dot, then the control's own name.
std::string In(const char* control) {
    return std::string(kRecordWindow) + "." + control;
}

// A whole number from 1 to `largest`, blanks around it allowed.
std::optional<std::int64_t> GoalFrom(const std::string& text, std::int64_t largest) {
    // Only spaces and tabs count as blanks; an empty text, or one with nothing else, gives no
    // goal.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(" \t");
    std::int64_t value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        // Any other character between the first and last non-blank rejects the whole text,
        // including an inner space or a sign.
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checking after every digit stops the value before it can overflow: with largest 1000000,
        // "1000001" is rejected at its seventh digit.
        if (value > largest) return std::nullopt;
    }
    // Zero, written as "0" or "000", is not a goal.
    if (value < 1) return std::nullopt;
    return value;
}

// Whole minutes, rounded down: 119 seconds shows as "1".
std::string Minutes(std::int64_t seconds) {
    return std::to_string(seconds / 60);
}

}  // namespace

// Read again on every call, so a goal written by OnConfirmClicked counts at once: " 250 " gives
// 250, while "abc" or "0" gives kDefaultGoal.
std::int64_t WritingRecordWindow::goal() const {
    return GoalFrom(k_.s.settings.readSetting(kSection, kGoalKey), kLargestGoal)
        .value_or(kDefaultGoal);
}

void WritingRecordWindow::Open() {
    UiFacade& ui = k_.s.ui;
    // Only a window that is not yet showing is centred, so one already open keeps its place.
    if (!ui.isWindowVisible(kRecordWindow)) ui.centreWindow(kRecordWindow);
    applyTheme();
    refresh(true);
    ui.setText(In("目标输入"), std::to_string(goal()));
    ui.showWindow(kRecordWindow);
}

// The ground of the theme chosen in the settings panel, with texts that read on it.
void WritingRecordWindow::applyTheme() {
    UiFacade& ui = k_.s.ui;
    const RecordColours colours = RecordColoursOn(ui.pickerColour("颜色"));
    ui.setWindowBackground(kRecordWindow, colours.ground);
    for (const char* label : {"今日", "目标标签", "连续", "累计", "近30天", "年历"})
        ui.setTextColour(In(label), colours.ink);
}

void WritingRecordWindow::refresh(bool sayFailure) {
    UiFacade& ui = k_.s.ui;
    // Flushed first so that the reads below include writing not yet stored.
    record_.flush();
    const long long today = *DayNumberOf(DayKey(k_.s.clock.now()));
    const std::optional<std::vector<DayRecord>> days = store_.readDays();
    const std::optional<std::vector<GoalChange>> goals = store_.readGoals();
    // The window still fills in: each list that could not be read is replaced by an empty one.
    if ((!days || !goals) && sayFailure) Say(ui, "写作记录无法读取，这里只显示空白的记录。");
    const RecordSummary summary(days.value_or(std::vector<DayRecord>{}),
                                goals.value_or(std::vector<GoalChange>{}), goal(), today);
    const DayRecord now = summary.day(today);
    ui.setText(In("今日"),
               "今天已写 " + std::to_string(now.chars) + " 字，" + Minutes(now.seconds) + " 分钟");
    // Today's progress has a single entry, labelled with today's day and set against the goal.
    ui.setChartData(In("今日进度"), {{now.day}, {now.chars}, goal()});
    ui.setText(In("连续"), "当前连续达标：" + std::to_string(summary.currentStreak()) +
                               " 天    最长连续达标：" + std::to_string(summary.longestStreak()) +
                               " 天");
    ui.setText(In("累计"), "累计：" + std::to_string(summary.totalChars()) + " 字，" +
                               Minutes(summary.totalSeconds()) + " 分钟");
    // Each chart gets summary.lastDays(count) and one label per day, oldest first: with today at
    // day 100 and count 30, the labels run from day 71 to day 100.
    for (auto [control, count] : {std::pair{"近30天", kChartDays}, {"年历", kCalendarDays}}) {
        ChartData chart{{}, summary.lastDays(count), goal()};
        for (long long n = today - count + 1; n <= today; ++n) chart.labels.push_back(DayKeyOf(n));
        ui.setChartData(In(control), chart);
    }
}

void WritingRecordWindow::OnConfirmClicked() {
    UiFacade& ui = k_.s.ui;
    const std::optional<std::int64_t> typed = GoalFrom(ui.text(In("目标输入")), kLargestGoal);
    // An unusable entry stores nothing and leaves the typed text in the box.
    if (!typed) {
        Say(ui, "每日目标请填写 1 到 " + std::to_string(kLargestGoal) + " 之间的整数。");
        return;
    }
    const std::int64_t old = goal();
    // An unchanged goal writes nothing, but the window is still refreshed below.
    if (*typed != old) {
        // The days before keep the goal they were written under.
        const std::optional<std::vector<GoalChange>> goals = store_.readGoals();
        // The old goal is written as of day 0 only when the goal list was read and holds no change
        // yet; a failed read skips this entry.
        if (goals && goals->empty()) store_.setGoal({DayKeyOf(0), old});
        // The new goal takes effect from today's day key.
        store_.setGoal({DayKey(k_.s.clock.now()), *typed});
        if (!k_.s.settings.writeSetting(kSection, kGoalKey, std::to_string(*typed)))
            Say(ui, "每日目标没有保存：setting.ini 无法写入。");
    }
    refresh(true);
    // The box is filled again from the settings, so after a failed write it shows the goal that is
    // still in force.
    ui.setText(In("目标输入"), std::to_string(goal()));
}

void WritingRecordWindow::OnClockTick() {
    // The counter rises by one per tick; only after kFlushSeconds ticks does a refresh happen, and
    // the counter starts again.
    if (++ticks_ < WritingRecord::kFlushSeconds) return;
    ticks_ = 0;
    if (k_.s.ui.isWindowVisible(kRecordWindow)) refresh(false);
}

std::optional<std::string> WritingRecordWindow::csv() {
    // This follows the same flush and reads as refresh, but a failed read gives nothing instead of
    // an empty record, so no empty table is exported.
    record_.flush();
    const std::optional<std::vector<DayRecord>> days = store_.readDays();
    const std::optional<std::vector<GoalChange>> goals = store_.readGoals();
    if (!days || !goals) return std::nullopt;
    const long long today = *DayNumberOf(DayKey(k_.s.clock.now()));
    return RecordSummary(*days, *goals, goal(), today).csv();
}

void WritingRecordWindow::OnExportClicked() {
    UiFacade& ui = k_.s.ui;
    const std::optional<std::string> bytes = csv();
    if (!bytes) {
        Say(ui, "写作记录无法读取，没有导出。");
        return;
    }
    FileDialogSpec spec;
    spec.filters = {{"CSV 表格（*.csv）", "*.csv"}};
    // The dialog starts in the program's run directory and suggests a file name converted from GBK
    // to UTF-8.
    spec.initialFolder = k_.s.paths.runDirectory();
    spec.fileName = GbkToUtf8("写作记录.csv");
    spec.defaultExtension = "csv";
    const std::optional<std::string> chosen = ui.saveFileDialog(spec);
    // A cancelled dialog or an empty choice ends without a message.
    if (!chosen || chosen->empty()) return;
    FileError error = FileError::None;
    // On failure, the message text comes from the error code that writeAtomic filled in.
    if (!k_.s.files.writeAtomic(*chosen, *bytes, &error))
        Say(ui, "导出失败：" + FileErrorText(error));
}

}  // namespace kalamo
