/*
 * Lays out the 380 by 243 window for sending and receiving text. It has a three-line hint and two
 * group boxes side by side, one for sending and one for receiving, each holding two buttons. A
 * closing label and a non-visual timer follow. The buttons' places are relative to their group
 * box, and the spec is built once on the first call.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

const char kTransferWindow[] = "K穿越 v2.0";

namespace {

// Like a parent setter, but it takes the group name first. The returned copy has parent set to the
// group box's name, so the control's place is measured from that box.
ControlSpec In(const char* group, ControlSpec c) {
    c.parent = group;
    return c;
}

WindowSpec BuildTransferWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kTransferWindow, 380, 243);
    // Period is left at the ControlSpec default of 0. An empty Rect is enough here because a Timer
    // is non-visual.
    ControlSpec poll = Control("时钟1", K::Timer, {});
    w.controls = {
        // Three lines tall: the opening text wraps to three at the program's face.
        Control("提示", K::TransparentLabel, {8, 12, 352, 58},
                "K穿越是将本软件中的文本共享到其它软件的一个工具\r\n"
                "发送时请注意接收文本的K穿越版本，如果传输的版本选择错误可能会导致乱码"),
        Control("分组框1", K::GroupBox, {48, 72, 144, 96}, "我要发送"),
        In("分组框1", Control("保存设置1", K::Button, {8, 24, 128, 24}, "跨软件发送（v1系列）")),
        In("分组框1", Control("保存设置2", K::Button, {8, 56, 128, 24}, "加密发送（v2系列）")),
        Control("分组框2", K::GroupBox, {208, 71, 120, 96}, "我要接收"),
        In("分组框2", Control("保存设置3", K::Button, {8, 24, 104, 24}, "跨软件接收（v1）")),
        In("分组框2", Control("保存设置4", K::Button, {8, 56, 104, 24}, "解密接收（v2）")),
        Control("透明标签2", K::TransparentLabel, {10, 172, 184, 40},
                "K穿越将为新一代Kalamo主打功能"),
        poll,
    };
    return w;
}

}  // namespace

const WindowSpec& TransferWindowLayout() {
    static const WindowSpec layout = BuildTransferWindow();
    return layout;
}

}  // namespace kalamo
