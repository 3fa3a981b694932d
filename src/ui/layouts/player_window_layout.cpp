/*
 * Lays out a 320 by 90 window for a wav file. A full-width label shows the file state, and three
 * 90-pixel buttons sit in one row at x 10, 115 and 220 for open, play/pause and stop. The spec is
 * built on the first call and shared afterwards.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {

const char kPlayerWindow[] = "录音播放器 v2.0";

namespace {

WindowSpec BuildPlayerWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kPlayerWindow, 320, 90);
    w.controls = {
        Control("wav地址", K::Label, {10, 10, 300, 22}, "wav文件未打开"),
        Control("音乐相关1", K::Button, {10, 48, 90, 28}, "打开"),
        Control("音乐相关2", K::Button, {115, 48, 90, 28}, "播放/暂停"),
        Control("音乐相关3", K::Button, {220, 48, 90, 28}, "停止播放"),
    };
    return w;
}

}  // namespace

const WindowSpec& PlayerWindowLayout() {
    static const WindowSpec layout = BuildPlayerWindow();
    return layout;
}

}  // namespace kalamo
