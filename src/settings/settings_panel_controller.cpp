/*
 * Shows, hides and pages the settings panel 关于. On apply it copies each control's state to the
 * windows, editor and statistics view, and writes every option inside one settings batch, flags as
 * 真 or 假 and list choices as their index. The task page is hidden with the points option.
 */
#include "settings/settings_panel_controller.h"

#include "core/messages.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {
constexpr const char* kPanel = "关于";
constexpr const char* kPages = "高级选择夹1";
constexpr const char* kOnTopOption = "总在最前选择";
constexpr const char* kTaskPage = "积分任务";
// Tab indexes within 高级选择夹1, which showPage and the task-page check compare against.
constexpr int kPageFunctions = 0, kPageAppCentre = 1, kPageTasks = 2, kPageSupport = 3;
}  // namespace

void SettingsPanelController::writeFlag(const char* section, const char* key, const char* box) {
    // A ticked 自动保存 box, for example, writes 真 under 软件设置/自动保存; unticked writes 假.
    k_.s.settings.writeSetting(section, key, k_.s.ui.isChecked(box) ? "真" : "假");
}

// Its dozen keys reach setting.ini in one write: each write rewrites the whole file.
void SettingsPanelController::ApplyAndSaveSettings() {
    UiFacade& ui = k_.s.ui;
    // The writes made in writeOptions and applyLargeFont also fall inside this batch.
    k_.s.settings.beginBatch();
    appearance_.ShowTip();
    appearance_.ApplyTopImage();
    appearance_.ApplyTextColour();
    ui.setVisible(kPanel, false);
    writeOptions();
    appearance_.ApplyThemeStyle();
    ui.setVisible("标题栏", true);
    ui.setVisible("章节名称提示", true);
    applyLargeFont();
    ui.setAlwaysOnTop(kMainWindow, ui.isChecked(kOnTopOption));
    ui.setAlwaysOnTop(kStatisticsWindow, ui.isChecked(kOnTopOption));
    ui.setMenuChecked(kMenuStatistics, ui.isChecked("显示统计"));
    statistics_.setShown(ui.isChecked("显示统计"));
    showTaskPage(ui.isChecked("积分系统"));
    if (k_.pictureBackgroundOn) appearance_.ApplyEditorBackground();
    // Laid out again after the task page and background may have changed; writeOptions already
    // laid out once for the status bar.
    layout_.layOut();
    k_.s.settings.endBatch();
}

// The colour, the boxes, the status bar (laid out at once, since the editor's height
// follows it) and the list choices, in the order they are stored.
void SettingsPanelController::writeOptions() {
    UiFacade& ui = k_.s.ui;
    SettingsStore& s = k_.s.settings;
    s.writeSetting("文本设置", "背景颜色", std::to_string(ui.pickerColour("颜色")));
    writeFlag("软件设置", "自动保存", "自动保存");
    writeFlag("软件设置", "显示统计", "显示统计");
    writeFlag("文本设置", "大字体模式", "大字体");
    writeFlag("软件设置", "积分系统00", "积分系统");
    writeFlag("软件设置", "K服务", "K服务");
    writeFlag("软件设置", "检查更新", "是否检查更新");
    bool hideBar = ui.isChecked("状态栏选择");
    ui.setVisible("状态条1", !hideBar);
    s.writeSetting("软件设置", "状态栏", hideBar ? "隐藏" : "显示");
    layout_.layOut();
    s.writeSetting("软件设置", "按钮类型", std::to_string(ui.listIndex("按钮类型")));
    s.writeSetting("软件设置", "小提示类型", std::to_string(ui.listIndex("提示类型")));
    s.writeSetting("软件设置", "顶图类型", std::to_string(ui.listIndex("顶图类型")));
    s.writeSetting("文本设置", "文本颜色", std::to_string(ui.listIndex("文本颜色")));
    s.writeSetting("软件设置", "键盘音", std::to_string(ui.listIndex("键盘音")));
}

void SettingsPanelController::applyLargeFont() {
    bool large = k_.s.ui.isChecked("大字体");
    // Ticking the box also records 新手2 as 真; unticking never clears it.
    k_.s.editor.setFontSize(large ? 25 : 16);
    if (large) k_.s.settings.writeSetting("软件设置", "新手2", "真");
    k_.s.ui.setMenuChecked(kMenuLargeFont, large);
}

// A hidden page cannot stay selected.
void SettingsPanelController::showTaskPage(bool shown) {
    UiFacade& ui = k_.s.ui;
    ui.setVisible(kTaskPage, shown);
    // If the tasks page is selected when it is hidden, the selection falls back to the functions
    // page, index 0.
    if (!shown && ui.selectedTabPage(kPages) == kPageTasks)
        ui.selectTabPage(kPages, kPageFunctions);
}

void SettingsPanelController::showPage(int page) {
    k_.s.ui.setVisible(kPanel, true);
    k_.s.ui.selectTabPage(kPages, page);
}

void SettingsPanelController::ShowSettingsPanel() {
    k_.s.ui.setVisible(kPanel, true);
}

void SettingsPanelController::ShowSupportPage() {
    showPage(kPageSupport);
}

void SettingsPanelController::HideSettingsPanel() {
    k_.s.ui.setVisible(kPanel, false);
}

void SettingsPanelController::ToggleSettingsPanel() {
    UiFacade& ui = k_.s.ui;
    // Every toggle clears the on-top box and the main window's on-top state, even when the panel
    // then stays as it was.
    if (ui.isChecked(kOnTopOption)) {
        ui.setChecked(kOnTopOption, false);
        ui.setAlwaysOnTop(kMainWindow, false);
    }
    // With a picture background the panel opens only while writing; otherwise a message is shown
    // and the panel is left as it was.
    if (k_.pictureBackgroundOn && !k_.writing.on) {
        Say(ui,
            "在有自定义背景的情况下不能在没有开始书写的情况下打开设置界面，请您点击开始书写之后进入"
            "设置");
        return;
    }
    // The page is reset before the visibility check, so closing also leaves the panel on the
    // functions page.
    ui.selectTabPage(kPages, kPageFunctions);
    if (ui.isVisible(kPanel)) {
        ui.setVisible(kPanel, false);
        return;
    }
    ui.setVisible(kPanel, true);
    tasks_.refresh();
}

void SettingsPanelController::ToggleStatisticsOption() {
    // Flips the box, then applies and saves every option, not just this one.
    k_.s.ui.setChecked("显示统计", !k_.s.ui.isChecked("显示统计"));
    ApplyAndSaveSettings();
}

void SettingsPanelController::ShowAppCentre() {
    // Does nothing while the on-top option is ticked.
    if (k_.s.ui.isChecked(kOnTopOption)) return;
    showPage(kPageAppCentre);
}

}  // namespace kalamo
