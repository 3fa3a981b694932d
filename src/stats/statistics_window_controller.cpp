#include "stats/statistics_window_controller.h"

#include <algorithm>

#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

namespace {
const std::string kDetailBox = std::string(kStatisticsWindow) + ".高级字数统计";
}  // namespace

void StatisticsWindowController::open() {
    dock();
}

// The menu item and the option's box both say whether the window is shown, whoever showed
// it: after a click on the status bar the menu item hides it again.
void StatisticsWindowController::setShown(bool shown) {
    UiFacade& ui = k_.s.ui;
    ui.setMenuChecked(kMenuStatistics, shown);
    ui.setChecked("显示统计", shown);
    if (!shown) {
        ui.hideWindow(kStatisticsWindow);
        return;
    }
    dock();
    ui.showWindow(kStatisticsWindow);
    handFocusBack();
}

void StatisticsWindowController::onTextChanged(const std::string& text) {
    const WordStatistics& counts = counts_.count(text);
    UiFacade& ui = k_.s.ui;
    ui.setStatusText(0, counts.statusText());
    ui.setText(kDetailBox, k_.points < 0 ? "您需要积分达到0点才能有资格使用详细的文字统计"
                                         : counts.detailText());
}

void StatisticsWindowController::stampDailyCounts() {
    daily_.stamp(taskCount());
}

// Against the main window's right edge, bottoms aligned, where the screen has room for the
// whole window; else against its left edge; else at the screen's right edge, over the main
// window. Never below the screen's bottom, where its last line would be lost.
void StatisticsWindowController::dock() {
    UiFacade& ui = k_.s.ui;
    const Rect main = ui.windowGeometry(kMainWindow);
    const Rect own = ui.windowGeometry(kStatisticsWindow);
    int x = main.x + main.width;
    int y = main.y + main.height - own.height;
    const Rect area = ui.screenArea(kMainWindow);
    if (area.width > 0 && area.height > 0) {
        const int right = area.x + area.width;
        if (x + own.width > right) x = main.x - own.width;
        if (x < area.x) x = right - own.width;
        x = std::max(x, area.x);
        y = std::max(area.y, std::min(y, area.y + area.height - own.height));
    }
    ui.moveWindow(kStatisticsWindow, x, y);
}

// Showing a window activates it; the main window takes the activation back unless it is
// not shown yet (during start-up it appears on its own afterwards).
void StatisticsWindowController::handFocusBack() {
    if (k_.s.ui.isWindowVisible(kMainWindow)) k_.s.ui.showWindow(kMainWindow);
    k_.s.editor.focus();
}

}  // namespace kalamo
