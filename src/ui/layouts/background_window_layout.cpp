/*
 * Describes the window "个性化 v1.2", a 420 by 150 tool window with a picture path box, a browse
 * button, a plain-colour check box and a confirm button. The table is built on the first call to
 * BackgroundWindowLayout and the same object is returned from then on.
 */
#include "ui/layouts/background_window_layout.h"

#include "ui/layouts/layout_builders.h"

namespace kalamo {

const char kBackgroundWindow[] = "个性化 v1.2";

namespace {

WindowSpec BuildBackgroundWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kBackgroundWindow, 420, 150);
    // The non-visual dialog control gets an empty place; the others use window coordinates.
    w.controls = {
        Control("文本颜色标签", K::Label, {12, 16, 72, 20}, "背景图片："),
        Control("编辑框1", K::LineEdit, {84, 14, 244, 24}),
        Control("保存设置1", K::Button, {336, 13, 72, 26}, "浏览"),
        Control("通用对话框1", K::NonVisual, {}),
        Control("纯色选项", K::CheckBox, {12, 46, 316, 22}, "使用纯色背景（响应更快，使用更流畅）"),
        Control("保存设置", K::Button, {336, 44, 72, 26}, "确定"),
        Control("透明标签1", K::Label, {12, 78, 396, 62},
                "使用图片背景将对软件的快速响应能力造成不可估计的影响，您可能会遭遇到很大程度上的"
                "卡顿和部分功能无法使用。如果您放弃个性而使用最快的纯色界面，您将获得更加舒心畅快"
                "的体验。"),
    };
    return w;
}

}  // namespace

const WindowSpec& BackgroundWindowLayout() {
    // A function-local static, so the layout is built once, on first use, and references to it
    // stay valid.
    static const WindowSpec layout = BuildBackgroundWindow();
    return layout;
}

}  // namespace kalamo
