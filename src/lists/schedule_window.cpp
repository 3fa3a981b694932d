/*
 * Runs the schedule-entry window. Open resets the boxes (today's date, empty hour, minute and
 * content, no line break) unless the window is already shown. OnAddClicked turns the boxes into
 * one ScheduleEntry, inserts it at the caret, stores today's day stamp in the settings and closes
 * the window. Enter in the content box leads to the same add.
 */
#include "lists/schedule_window.h"

#include "base/stamps.h"
#include "core/insert_at_caret.h"
#include "core/messages.h"
#include "lists/list_entries.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {

constexpr int kVkEnter = 13;

std::string In(const std::string& control) {
    return std::string(kScheduleWindow) + "." + control;
}

}  // namespace

void ScheduleWindow::Open() {
    UiFacade& ui = k_.s.ui;
    // The refusal comes before any control is touched.
    if (!k_.writing.on) {
        Say(ui, "还没有开始书写呢");
        return;
    }
    // Opened again while open: what the user typed there stays.
    if (ui.isWindowVisible(kScheduleWindow)) {
        ui.showWindow(kScheduleWindow);
        return;
    }
    ui.setText(In("日期框1"), DateBoxText(k_.s.clock.now()));
    for (const char* box : {"编辑框1", "编辑框2", "编辑框3"}) ui.setText(In(box), {});
    ui.setChecked(In("自动换行"), false);
    ui.setText(In("透明标签6"), k_.writing.mode == WritingMode::Schedule
                                    ? "请输入以上内容来创建一个日程条目"
                                    : "目前不是日程书写状态，您也可以添加清单");
    ui.centreWindow(kScheduleWindow);
    ui.showWindow(kScheduleWindow);
    ui.focus(In("编辑框1"));
}

void ScheduleWindow::OnAddClicked() {
    UiFacade& ui = k_.s.ui;
    // An empty hour or minute gets "*" in the box itself, so the user sees it and ScheduleEntry
    // receives it as typed.
    for (const char* box : {"编辑框1", "编辑框2"})
        if (ui.text(In(box)).empty()) ui.setText(In(box), "*");
    const LocalDateTime today = k_.s.clock.now();
    // Text that holds no plausible date, such as "abc", falls back to today.
    const LocalDateTime date = DateOfDateBox(ui.text(In("日期框1"))).value_or(today);
    const std::string entry = ScheduleEntry(date, ui.text(In("编辑框1")), ui.text(In("编辑框2")),
                                            ui.text(In("编辑框3")), ui.isChecked(In("自动换行")));
    InsertAtCaret(k_.s.editor, entry);
    // The stamp is always today's, whatever date the entry carries.
    k_.s.settings.writeSetting("软件设置", "time", DayStamp(today));
    ui.closeWindow(kScheduleWindow);
}

void ScheduleWindow::OnContentKey(int virtualKey) {
    if (virtualKey == kVkEnter) OnAddClicked();
}

void ScheduleWindow::OnTimeBoxPressed(const std::string& box) {
    k_.s.ui.setText(In(box), {});
}

}  // namespace kalamo
