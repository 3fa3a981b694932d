#include "ui/layouts/layout_builders.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

const char kStatisticsWindow[] = "字数统计";

namespace {

WindowSpec BuildStatisticsWindow() {
    WindowSpec w = ToolWindow(kStatisticsWindow, 276, 217);
    ControlSpec counts = Control("高级字数统计", ControlKind::TextEdit, {0, 1, 280, 216},
                                 "开始书写之后会显示详细的字数统计");
    counts.readOnly = true;
    // Small enough that the seven lines of the counts stand whole in the box.
    counts.textHeight = 13;
    w.controls = {counts};
    return w;
}

}  // namespace

const WindowSpec& StatisticsWindowLayout() {
    static const WindowSpec layout = BuildStatisticsWindow();
    return layout;
}

}  // namespace kalamo
