#include "appearance/first_run_wizard_window.h"

#include <string>

#include "core/messages.h"
#include "ui/layouts/first_run_layouts.h"

namespace kalamo {
namespace {

constexpr int kFadePeriod = 100;
constexpr int kFadeFloor = 200;  // the fade stops once the opacity has fallen below it

std::string In(const char* control) {
    return std::string(kWizardWindow) + "." + control;
}

}  // namespace

bool FirstRunWizardWindow::Run() {
    UiFacade& ui = k_.s.ui;
    agreementViewed_ = false;
    running_ = false;
    fadeAlpha_ = 255;
    outcome_ = Outcome::Open;
    ui.setVisible(In("分组框1"), true);
    ui.setVisible(In("加载"), false);
    ui.setVisible(In("加载1"), false);
    ui.setWindowOpacity(kWizardWindow, fadeAlpha_);
    ui.centreWindow(kWizardWindow);
    ui.setAlwaysOnTop(kWizardWindow, true);
    ui.runModal(kWizardWindow);
    ui.setTimerPeriod(In("时钟1"), 0);
    // Closed any other way than by the finished sequence, the wizard has been given up.
    return outcome_ == Outcome::Completed;
}

void FirstRunWizardWindow::OnViewAgreementClicked() {
    UiFacade& ui = k_.s.ui;
    ui.setAlwaysOnTop(kWizardWindow, false);
    agreementViewed_ = true;
    if (!agreement_.OpenModal()) {
        end();
        return;
    }
    ui.setAlwaysOnTop(kWizardWindow, true);
}

// The page may be missing, and its message must not open beneath the wizard.
void FirstRunWizardWindow::OnTutorialClicked() {
    UiFacade& ui = k_.s.ui;
    ui.setAlwaysOnTop(kWizardWindow, false);
    pages_.OpenHomePage();
    ui.setAlwaysOnTop(kWizardWindow, true);
}

void FirstRunWizardWindow::OnCloseClicked() {
    k_.s.ui.setAlwaysOnTop(kWizardWindow, false);
    Say(k_.s.ui, "虽然您没有使用，但是也很感谢您支持我");
    end();
}

void FirstRunWizardWindow::end() {
    outcome_ = Outcome::Ended;
    k_.s.ui.closeWindow(kWizardWindow);
}

void FirstRunWizardWindow::OnStartClicked() {
    UiFacade& ui = k_.s.ui;
    if (running_) return;
    ui.setAlwaysOnTop(kWizardWindow, false);
    if (!agreementViewed_) {
        Say(ui, "至少要接受下许可协议嘛~(*^__^*) ");
        ui.setAlwaysOnTop(kWizardWindow, true);
        return;
    }
    ui.setAlwaysOnTop(kWizardWindow, true);
    running_ = true;
    showSequencePage();
    ui.setTimerPeriod(In("时钟1"), kFadePeriod);
    if (runSequence()) {
        outcome_ = Outcome::Completed;
        ui.closeWindow(kWizardWindow);
    }
    running_ = false;
}

void FirstRunWizardWindow::showSequencePage() {
    UiFacade& ui = k_.s.ui;
    ui.setVisible(In("分组框1"), false);
    ui.setVisible(In("加载"), true);
    ui.setVisible(In("加载1"), true);
    ui.setWindowBackground(kWizardWindow, ui.pickerColour(In("颜色")));
    const Colour lines = ui.listIndex(In("文本颜色")) == 0 ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
    ui.setTextColour(In("加载"), lines);
    ui.setTextColour(In("加载1"), lines);
}

void FirstRunWizardWindow::OnFadeTick() {
    fadeAlpha_ -= 1;
    k_.s.ui.setWindowOpacity(kWizardWindow, fadeAlpha_);
    if (fadeAlpha_ < kFadeFloor) k_.s.ui.setTimerPeriod(In("时钟1"), 0);
}

// False when the window went away during a wait: the program is ending and the first run
// stays undone.
bool FirstRunWizardWindow::runSequence() {
    struct Step {
        const char* line;
        const char* second;  // nullptr keeps the second line as it is
        void (FirstRunWizardWindow::*store)();
        int shown;  // how long the line stays; then it is blanked for a second
    };
    const Step steps[] = {
        {"您好", "正在为您安装", nullptr, 3000},
        {"感谢您安装Kalamo", nullptr, nullptr, 1500},
        {"正在初始化运行环境", "请不要强行关闭程序", &FirstRunWizardWindow::storeStartValues, 4000},
        {"我们有很多令人激动的新功能", nullptr, &FirstRunWizardWindow::storeStatusBar, 4000},
        {"这不需要很长时间", nullptr, &FirstRunWizardWindow::storeColours, 8000},
    };
    for (const Step& step : steps) {
        show(step.line);
        if (step.second) k_.s.ui.setText(In("加载1"), step.second);
        if (step.store) (this->*step.store)();
        if (!pause(step.shown)) return false;
        show("");
        if (!pause(1000)) return false;
    }
    show("Kalamo 高效率写作工具");
    storeFirstRunDone();
    return pause(1000);
}

bool FirstRunWizardWindow::pause(int milliseconds) {
    k_.s.ui.wait(milliseconds);
    return k_.s.ui.isWindowVisible(kWizardWindow);
}

void FirstRunWizardWindow::show(const char* line) {
    k_.s.ui.setText(In("加载"), line);
}

void FirstRunWizardWindow::storeStartValues() {
    SettingsStore& s = k_.s.settings;
    s.writeSetting("文本设置", "文本颜色", "白色");
    s.writeSetting("软件设置", "高度", "838");
    s.writeSetting("软件设置", "宽度", "1119");
}

void FirstRunWizardWindow::storeStatusBar() {
    k_.s.settings.writeSetting("软件设置", "状态栏", "隐藏");
}

void FirstRunWizardWindow::storeColours() {
    UiFacade& ui = k_.s.ui;
    SettingsStore& s = k_.s.settings;
    s.writeSetting("文本设置", "背景颜色", std::to_string(ui.pickerColour(In("颜色"))));
    s.writeSetting("文本设置", "文本颜色", std::to_string(ui.listIndex(In("文本颜色"))));
}

// A carry-over of settings from an earlier install folder is left out: the file it would
// move here has just been written, so the move could never happen.
void FirstRunWizardWindow::storeFirstRunDone() {
    k_.s.settings.writeSetting("文本设置", "first", "真");
    k_.s.settings.writeRegistryText(k_.s.places.settingsFolder());
}

}  // namespace kalamo
