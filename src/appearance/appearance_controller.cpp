/*
 * Applies the settings panel's looks to the main window, the editor and named controls. Each
 * handler reads the list index or picker colour and checks it against the theme_table entries and
 * the user's points. A refused choice shows that entry's message and resets its list to entry 0.
 * ApplyBackgroundColour ends by reapplying the theme style, and theme or picture choices set the
 * picker and text list before rerunning the apply methods.
 */
#include "appearance/appearance_controller.h"

#include "appearance/theme_table.h"
#include "base/gbk.h"
#include "core/kept_folder_words.h"
#include "core/messages.h"
#include "core/text_colours.h"
#include "ui/colour_contrast.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {

constexpr const char* kPicker = "颜色";
constexpr const char* kThemeList = "按钮类型";
constexpr const char* kTopList = "顶图类型";
constexpr const char* kTextList = "文本颜色";
constexpr const char* kTopBox = "背景";
constexpr const char* kTitleBox = "章节名称";
constexpr const char* kStartButton = "开始书写按钮";
constexpr const char* kTranslucency = "透明化选择";
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
// Larger than any banner or photo a person would put there.
constexpr std::size_t kMaxCustomPicture = 32u * 1024 * 1024;

// The buttons painted in the background colour; 进入个性化 takes the text colour only.
const char* const kGroundButtons[] = {
    "保存设置",           "刷新任务按钮",       "称号说明按钮", "官方博客按钮", "博客渠道更新按钮",
    "许可协议按钮",       "邮箱订阅按钮",       "使用帮助按钮", "联系作者按钮", "开源按钮",
    "替换系统记事本按钮", "还原系统记事本按钮", "快捷键输入"};
const char* const kInkButtons[] = {
    "保存设置",           "进入个性化",         "刷新任务按钮", "称号说明按钮", "官方博客按钮",
    "博客渠道更新按钮",   "许可协议按钮",       "邮箱订阅按钮", "使用帮助按钮", "开源按钮",
    "替换系统记事本按钮", "还原系统记事本按钮", "联系作者按钮", "快捷键输入"};
const char* const kInkLabels[] = {"章节名称提示", "最小化按钮1", "关闭按钮", "标题栏"};

// Rejects negatives and anything at or past count: with kThemeCount 5, index 5 reads no table
// entry.
bool InRange(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

void AppearanceController::ApplyBackgroundColour() {
    UiFacade& ui = k_.s.ui;
    // The colour is read back from the picker, not passed in, so OnThemeChosen and
    // OnTopPictureChosen set the picker before calling here.
    const Colour c = ui.pickerColour(kPicker);
    ui.setWindowBackground(kMainWindow, c);
    k_.s.editor.setBackColour(c);
    for (const char* control : {"高级选择夹1", "开始按钮", "超级菜单1"})
        ui.setBackColour(control, c);
    for (const char* button : kGroundButtons) {
        ui.setStateBackColour(button, ButtonState::Normal, c);
        ui.setStateBackColour(button, ButtonState::Focused, c);
    }
    // Run last so every background change also restores the theme's title box and start button.
    ApplyThemeStyle();
}

void AppearanceController::ApplyThemeStyle() {
    UiFacade& ui = k_.s.ui;
    const int index = ui.listIndex(kThemeList);
    if (!InRange(index, kThemeCount)) return;
    const Theme& theme = kThemes[index];
    ui.setBackColour(kTitleBox, theme.titleFill);
    // The given inks where they read on their fills; black or white where they would not.
    ui.setTextColour(kTitleBox, ReadableInk(theme.titleFill, theme.titleText));
    for (ButtonState state : {ButtonState::Normal, ButtonState::Hot, ButtonState::Focused}) {
        // Hot takes startHot; normal and focused share startFill, each with white text unless
        // ReadableInk picks otherwise.
        const Colour fill = state == ButtonState::Hot ? theme.startHot : theme.startFill;
        ui.setStateTextColour(kStartButton, state, ReadableInk(fill, kWhite));
        ui.setStateBackColour(kStartButton, state, fill);
    }
}

void AppearanceController::ApplyTextColour() {
    UiFacade& ui = k_.s.ui;
    const int index = ui.listIndex(kTextList);
    Colour c = InRange(index, kTextColourCount) ? kTextColours[index] : kBlack;
    // A null refusal marks a free entry. Otherwise, e.g. entry 2 needing 500 with 300 points, the
    // refusal is shown, the list returns to entry 0 and white is applied.
    if (InRange(index, kTextColourCount) && kTextColourGates[index].refusal &&
        k_.points < kTextColourGates[index].pointsNeeded) {
        Say(ui, kTextColourGates[index].refusal);
        ui.setListIndex(kTextList, 0);
        c = kWhite;
    }
    k_.s.editor.setTextColour(c);
    for (const char* label : kInkLabels) ui.setTextColour(label, c);
    ui.setTextColour("高级选择夹1", c);
    for (const char* button : kInkButtons) {
        ui.setStateTextColour(button, ButtonState::Normal, c);
        ui.setStateTextColour(button, ButtonState::Focused, c);
    }
}

void AppearanceController::ApplyTopImage() {
    UiFacade& ui = k_.s.ui;
    const int index = ui.listIndex(kTopList);
    if (index == 0) {
        ui.setVisible(kTopBox, false);
    } else if (index == kCustomTopPicture) {
        // Gated again here; below its points the box keeps what it showed and only the message
        // appears.
        if (k_.points >= kTopPictures[kCustomTopPicture].pointsNeeded)
            showCustomTopPicture();
        else
            Say(ui, "自定义顶图失败，可能软件遭遇到破解或修改。");
    } else if (InRange(index, kTopPictureCount)) {
        ui.setVisible(kTopBox, true);
        ui.setPicture(kTopBox, kTopPictures[index].picture);
    }
}

// A missing file is an empty box; a file that is there but shows nothing is reported, since
// the person put it there on purpose.
void AppearanceController::showCustomTopPicture() {
    UiFacade& ui = k_.s.ui;
    ui.setVisible(kTopBox, true);
    const std::string path = k_.s.places.dataFolder() + "/" + GbkToUtf8("背景.jpg");
    const std::optional<std::string> bytes = k_.s.files.readPlainFile(path, kMaxCustomPicture);
    // Only a failed read of a file that does not exist clears the box silently; an existing file
    // that could not be read falls through with empty bytes, so setPictureBytes fails and the
    // message is shown.
    if (!bytes && !k_.s.files.exists(path)) {
        ui.setPictureBytes(kTopBox, {});
        return;
    }
    if (!ui.setPictureBytes(kTopBox, bytes.value_or(std::string())))
        Say(ui,
            "背景.jpg 无法显示：它不是完整的 JPEG、PNG、BMP 或 GIF 图片，或者大于 32 MB。"
            "顶部图片暂时留空。");
}

void AppearanceController::SetWindowAlpha(int alpha) {
    k_.s.ui.setWindowOpacity(kMainWindow, alpha);
}

void AppearanceController::OnColourChanged() {
    ApplyBackgroundColour();
}

void AppearanceController::OnThemeChosen() {
    UiFacade& ui = k_.s.ui;
    const int index = ui.listIndex(kThemeList);
    if (InRange(index, kThemeCount)) {
        const Theme& theme = kThemes[index];
        // E.g. 800 points against theme 1's 1000: refused, the list returns to theme 0 and the
        // picker is untouched.
        if (k_.points < theme.pointsNeeded) {
            Say(ui, theme.refusal);
            ui.setListIndex(kThemeList, 0);
        } else {
            ui.setPickerColour(kPicker, theme.background);
            ApplyBackgroundColour();
            // 空灵白, or 深邃黑 on a ground where white text would not read.
            ui.setListIndex(kTextList, ReadableInk(theme.background, kWhite) == kWhite ? 0 : 1);
        }
    }
    // Runs whether the theme was taken, refused or out of range, so the current text entry is
    // applied.
    ApplyTextColour();
}

// True when the entry may be shown.
bool AppearanceController::gateTopPicture(int entry) {
    UiFacade& ui = k_.s.ui;
    if (k_.points >= kTopPictures[entry].pointsNeeded) return true;
    Say(ui, kTopPictures[entry].refusal);
    // The reset to 0 makes the ApplyTopImage that OnTopPictureChosen runs afterwards hide the box.
    ui.setListIndex(kTopList, 0);
    return false;
}

void AppearanceController::OnTopPictureChosen() {
    UiFacade& ui = k_.s.ui;
    const int index = ui.listIndex(kTopList);
    // The gate runs first and the question is asked only when it passes; e.g. entry 4 with 200
    // points is refused without a question, and answering no keeps the colours.
    if (index >= 1 && index < kCustomTopPicture && gateTopPicture(index) &&
        Say(ui, "是否使用推荐背景颜色？", MessageButtons::YesNo) == MessageAnswer::Yes) {
        ui.setPickerColour(kPicker, kTopPictures[index].recommendedBackground);
        // Only selected here; ApplyTextColour below applies it and runs its own gate.
        ui.setListIndex(kTextList, kTopPictures[index].recommendedTextEntry);
        ApplyBackgroundColour();
    }
    if (index == kCustomTopPicture && gateTopPicture(index))
        Say(ui, "请将图片放置在" + DataFolderWords(k_.s.places, "本软件所在目录") +
                    "并且命名为 背景.jpg");
    // Text colour first; ApplyTopImage reads the list index again, which a refusal has reset to 0.
    ApplyTextColour();
    ApplyTopImage();
}

void AppearanceController::OnTextColourChosen() {
    ApplyTextColour();
}

void AppearanceController::OnTranslucencyClicked(ControlLayout& layout) {
    const bool translucent = k_.s.ui.isChecked(kTranslucency);
    SetWindowAlpha(translucent ? 220 : 255);
    // Unchecking does not clear 新手3.
    if (translucent) k_.s.settings.writeSetting("软件设置", "新手3", "真");
    k_.s.settings.writeSetting("软件设置", "透明化", translucent ? "真" : "假");
    layout.layOut();
}

void AppearanceController::OnAlwaysOnTopClicked() {
    if (k_.s.ui.isChecked("总在最前选择"))
        Say(k_.s.ui, "使用总在最前之后进入设置界面自动取消总在最前");
}

}  // namespace kalamo
