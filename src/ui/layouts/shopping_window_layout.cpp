/*
 * Lays out a 330 by 160 window for one shopping item. It has a name edit, a unit-price edit, a
 * quantity edit preset to "1", a line-break check box, two buttons (add to the list and compute
 * the total), and a hint line. The spec is built on the first call and then shared.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

const char kShoppingWindow[] = "添加一个购物项目v1.1";

namespace {

WindowSpec BuildShoppingWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kShoppingWindow, 330, 160);
    // Rows start near y 12, 46, 82 and 124. The label column is 76 pixels wide, and the inputs
    // begin at x 92.
    w.controls = {
        Control("标签1", K::TransparentLabel, {12, 14, 76, 22}, "购物名称："),
        Control("编辑框3", K::LineEdit, {92, 12, 226, 24}),
        Control("标签2", K::TransparentLabel, {12, 48, 76, 22}, "单价："),
        Control("编辑框1", K::LineEdit, {92, 46, 80, 24}),
        Control("标签3", K::TransparentLabel, {180, 48, 50, 22}, "数量："),
        Control("编辑框2", K::LineEdit, {234, 46, 84, 24}, "1"),
        Control("自动换行", K::CheckBox, {12, 84, 110, 22}, "添加换行符"),
        Control("开始书写按钮", K::Button, {134, 82, 88, 26}, "添加清单"),
        Control("开始书写按钮1", K::Button, {230, 82, 88, 26}, "计算总价格"),
        Control("透明标签6", K::TransparentLabel, {12, 124, 306, 24},
                "保存到txt文件传给手机，让购物更有条理"),
    };
    return w;
}

}  // namespace

const WindowSpec& ShoppingWindowLayout() {
    static const WindowSpec layout = BuildShoppingWindow();
    return layout;
}

}  // namespace kalamo
