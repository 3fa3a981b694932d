/*
 * Lays out a 330 by 190 window for adding one schedule entry. It has a date box, two short line
 * edits for hour and minute, a content edit, a check box for adding a line break, an add button,
 * and a hint line. Labels sit in a column 76 pixels wide, and the inputs start at x 92. The spec
 * is built once on the first call.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

const char kScheduleWindow[] = "添加一个日程";

namespace {

WindowSpec BuildScheduleWindow() {
    using K = ControlKind;
    // The rows start at y 14, 48, 82, 116 and 152, about 34 pixels apart. The date box's text
    // takes the form "yyyy-MM-dd", as stated for DateBox.
    WindowSpec w = ToolWindow(kScheduleWindow, 330, 190);
    w.controls = {
        Control("标签1", K::TransparentLabel, {12, 14, 76, 22}, "选择日期："),
        Control("日期框1", K::DateBox, {92, 12, 130, 24}),
        Control("标签2", K::TransparentLabel, {12, 48, 76, 22}, "输入时间："),
        Control("编辑框1", K::LineEdit, {92, 46, 48, 24}),
        Control("标签3", K::TransparentLabel, {144, 48, 20, 22}, "时"),
        Control("编辑框2", K::LineEdit, {168, 46, 48, 24}),
        Control("标签4", K::TransparentLabel, {220, 48, 20, 22}, "分"),
        Control("标签5", K::TransparentLabel, {12, 82, 76, 22}, "日程内容："),
        Control("编辑框3", K::LineEdit, {92, 80, 226, 24}),
        Control("自动换行", K::CheckBox, {12, 116, 110, 22}, "添加换行符"),
        Control("开始书写按钮", K::Button, {238, 114, 80, 26}, "添加日程"),
        Control("透明标签6", K::TransparentLabel, {12, 152, 306, 24},
                "请输入以上内容来创建一个日程条目"),
    };
    return w;
}

}  // namespace

const WindowSpec& ScheduleWindowLayout() {
    static const WindowSpec layout = BuildScheduleWindow();
    return layout;
}

}  // namespace kalamo
