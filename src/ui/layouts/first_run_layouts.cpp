/*
 * Describes the first-run wizard and the agreement window as layout tables, each built on first
 * request and kept in a function-local static. The wizard is frameless; its page controls are
 * children of a group box that overflows the window, while two hidden labels sit in window
 * coordinates. The agreement window shows a read-only text area above an accept and a reject
 * button.
 */
#include "ui/layouts/first_run_layouts.h"

#include "ui/layouts/layout_builders.h"

namespace kalamo {

const char kWizardWindow[] = "第一次使用";
const char kAgreementWindow[] = "许可协议";

namespace {

ControlSpec InPage(ControlSpec c) {
    // Names the group box as parent, so the control's place is read in the group box's
    // coordinates.
    c.parent = "分组框1";
    return c;
}

// Sets only the text height; everything else of the control is kept.
ControlSpec Large(ControlSpec c, int textHeight) {
    c.textHeight = textHeight;
    return c;
}

// The welcome page fills the window; its controls sit in the group box's coordinates.
WindowSpec BuildWizardWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kWizardWindow, 757, 531);
    // No system frame: the wizard draws its own close control, the label "×".
    w.frameless = true;
    ControlSpec colours = Control("文本颜色", K::DropDownList, {588, 308, 140, 22});
    colours.entries = {"白色", "黑色"};
    // Built field by field because a timer has no place or text; its period stays at the struct's
    // default.
    ControlSpec fade;
    fade.name = "时钟1";
    fade.kind = K::Timer;
    w.controls = {
        Control("分组框1", K::GroupBox, {-11, -24, 816, 568}),
        InPage(
            Large(Control("透明标签1", K::TransparentLabel, {48, 56, 336, 64}, "第一次使用"), 36)),
        InPage(Control("透明标签3", K::TransparentLabel, {48, 112, 660, 24},
                       "欢迎您使用超高效率的写作工具，Kalamo。您将体验到舒适便捷的写作感受")),
        InPage(Control("透明标签2", K::TransparentLabel, {48, 184, 540, 24},
                       "首先，请您查看一次许可协议，同意许可协议内容")),
        InPage(Control("保存设置", K::Button, {624, 189, 97, 24}, "查看协议")),
        InPage(Control("透明标签4", K::TransparentLabel, {48, 224, 560, 24},
                       "如果您愿意的话，查看Kalamo使用教程以便于您更好的使用Kalamo")),
        InPage(Control("保存设置2", K::Button, {624, 232, 97, 24}, "立即访问")),
        InPage(Control("透明标签6", K::TransparentLabel, {48, 264, 520, 24},
                       "挑选一个你喜欢的背景吧！")),
        InPage(Control("颜色", K::ColourPicker, {588, 272, 140, 22})),
        InPage(
            Control("透明标签7", K::TransparentLabel, {48, 300, 520, 24}, "选择一个文字颜色吧！")),
        InPage(colours),
        InPage(Large(Control("关闭按钮", K::TransparentLabel, {744, 32, 24, 24}, "×"), 20)),
        InPage(Control("保存设置1", K::Button, {354, 472, 97, 24}, "开始使用")),
        Hidden(Large(Control("加载", K::TransparentLabel, {117, 233, 522, 64}, "第一次使用"), 32)),
        Hidden(Large(
            Control("加载1", K::TransparentLabel, {117, 456, 522, 64}, "请不要强行关闭程序"), 18)),
        fade,
    };
    return w;
}

WindowSpec BuildAgreementWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kAgreementWindow, 588, 377);
    ControlSpec text = Control("编辑框2", K::TextEdit, {0, 0, 584, 311});
    // Read-only, so the agreement text can be read but not edited.
    text.readOnly = true;
    w.controls = {
        text,
        Control("保存设置", K::Button, {170, 320, 97, 24}, "我接受"),
        Control("保存设置1", K::Button, {328, 320, 97, 24}, "拒绝"),
    };
    return w;
}

}  // namespace

const WindowSpec& WizardWindowLayout() {
    static const WindowSpec layout = BuildWizardWindow();
    return layout;
}

const WindowSpec& AgreementWindowLayout() {
    static const WindowSpec layout = BuildAgreementWindow();
    return layout;
}

}  // namespace kalamo
