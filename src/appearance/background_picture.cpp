#include "appearance/background_picture.h"

#include "base/gbk.h"
#include "base/path_text.h"
#include "core/messages.h"
#include "ui/layouts/background_window_layout.h"

namespace kalamo {
namespace {

constexpr int kPointsNeeded = 800;
const char kSection[] = "软件设置";
const char kKey[] = "编辑框背景";

std::string In(const char* control) {
    return std::string(kBackgroundWindow) + "." + control;
}

// The stored path is GBK text; the file system takes UTF-8 names. A name that was not UTF-8
// to begin with was stored as it is.
std::string NativePathOf(const std::string& gbk) {
    const std::string utf8 = GbkToUtf8(gbk);
    return Utf8ToGbk(utf8) == gbk ? utf8 : gbk;
}

}  // namespace

bool BackgroundPicture::LoadBackgroundPicture() {
    const std::string path = k_.s.settings.readSetting(kSection, kKey);
    if (path.empty()) {
        // The picture already shown stays until the program starts again.
        k_.pictureBackgroundOn = false;
        return true;
    }
    windowPicture_ = k_.s.files.readAll(NativePathOf(path)).value_or(std::string());
    k_.pictureBackgroundOn = k_.s.ui.setWindowBackgroundPicture(kMainWindow, windowPicture_);
    // A picture that cannot be shown leaves the plain colour everywhere, not a grey editor.
    if (!k_.pictureBackgroundOn) k_.s.editor.clearBackgroundPicture();
    return k_.pictureBackgroundOn;
}

void BackgroundPicture::ApplyEditorBackground() {
    EditorView& editor = k_.s.editor;
    const Rect place = editor.geometry();
    const int inset = editor.frameInset();
    editor.setBackgroundPicture(windowPicture_, place.x + inset, place.y + inset);
}

void BackgroundPicture::OpenBackgroundWindow() {
    UiFacade& ui = k_.s.ui;
    if (ui.isWindowVisible(kBackgroundWindow)) {
        ui.showWindow(kBackgroundWindow);
        return;
    }
    if (k_.points < kPointsNeeded) {
        ui.showMessage(
            {"抱歉，因为本功能时测试版功能，有很多问题和漏洞，所以仅对1000积分及以上的"
             "用户使用，未来会下调积分要求",
             "信息：", MessageButtons::Ok, MessageIcon::None});
        return;
    }
    const std::string path = k_.s.settings.readSetting(kSection, kKey);
    ui.setText(In("编辑框1"), path);
    ui.setChecked(In("纯色选项"), path.empty());
    ui.centreWindow(kBackgroundWindow);
    ui.showWindow(kBackgroundWindow);
}

void BackgroundPicture::OnPlainColourClicked() {
    UiFacade& ui = k_.s.ui;
    if (ui.isChecked(In("纯色选项"))) ui.setText(In("编辑框1"), {});
}

void BackgroundPicture::OnBrowseClicked() {
    UiFacade& ui = k_.s.ui;
    FileDialogSpec dialog;
    dialog.filters = {{"图片文件", "*.png;*.jpg;*.bmp;*.gif"}};
    dialog.title = "选择一个图片文件";
    const std::optional<std::string> chosen = ui.openFileDialog(dialog);
    if (!chosen) return;
    ui.setText(In("编辑框1"), GbkFromNativeName(*chosen));
    ui.setChecked(In("纯色选项"), false);
}

// A picture that cannot be shown is said once, here, where the user has just chosen it.
void BackgroundPicture::OnConfirmClicked() {
    UiFacade& ui = k_.s.ui;
    const bool plain = ui.isChecked(In("纯色选项"));
    const std::string path = plain ? std::string() : ui.text(In("编辑框1"));
    k_.s.settings.writeSetting(kSection, kKey, path);
    k_.pictureBackgroundOn = !plain;
    ui.closeWindow(kBackgroundWindow);
    if (!LoadBackgroundPicture())
        Say(ui, "无法使用这个背景图片：\r\n" + path +
                    "\r\n文件不存在、无法读取，或者不是可以显示的PNG、JPEG、BMP、GIF图片。"
                    "窗口和编辑框将显示纯色背景。");
}

}  // namespace kalamo
