/*
 * Lays out the 720 by 560 writing-record window as bands stacked from the top. First comes today's
 * total over a progress bar. Then a daily-goal line edit with confirm and export buttons, lines
 * for streaks and totals, a bar chart 270 pixels tall, and a day calendar at the bottom. The label
 * texts hold zeros until the logic writes real figures into them.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {

const char kRecordWindow[] = "写作记录";

namespace {

WindowSpec BuildRecordWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kRecordWindow, 720, 560);
    // The goal edit has no preset text, so it starts empty. Its row, y 72 to 98, is shared by the
    // 目标标签 label and the two buttons.
    ControlSpec goal = Control("目标输入", K::LineEdit, {92, 72, 100, 26});
    w.controls = {
        Control("今日", K::TransparentLabel, {16, 12, 688, 22}, "今天已写 0 字，0 分钟"),
        Control("今日进度", K::ProgressBar, {16, 40, 688, 22}),
        Control("目标标签", K::TransparentLabel, {16, 74, 76, 22}, "每日目标："),
        goal,
        Control("确定按钮", K::Button, {200, 72, 70, 26}, "确定"),
        Control("导出按钮", K::Button, {634, 72, 70, 26}, "导出"),
        Control("连续", K::TransparentLabel, {16, 108, 688, 22},
                "当前连续达标：0 天    最长连续达标：0 天"),
        Control("累计", K::TransparentLabel, {16, 132, 688, 22}, "累计：0 字，0 分钟"),
        Control("近30天", K::BarChart, {16, 160, 688, 270}),
        Control("年历", K::DayCalendar, {16, 438, 688, 110}),
    };
    return w;
}

}  // namespace

// Built once on the first call; every later call returns the same spec.
const WindowSpec& RecordWindowLayout() {
    static const WindowSpec layout = BuildRecordWindow();
    return layout;
}

}  // namespace kalamo
