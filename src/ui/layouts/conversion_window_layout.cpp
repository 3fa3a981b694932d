/*
 * Describes the simplified and traditional conversion window: two buttons side by side in a 260 by
 * 60 tool window. It is built on the first request and the same object is returned after.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {

const char kConversionWindow[] = "繁简转换工具v1.0";

namespace {

WindowSpec BuildConversionWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kConversionWindow, 260, 60);
    w.controls = {
        Control("转化为简体", K::Button, {10, 16, 112, 28}, "转化为简体"),
        Control("转化为繁体", K::Button, {138, 16, 112, 28}, "转化为繁体"),
    };
    return w;
}

}  // namespace

const WindowSpec& ConversionWindowLayout() {
    static const WindowSpec layout = BuildConversionWindow();
    return layout;
}

}  // namespace kalamo
