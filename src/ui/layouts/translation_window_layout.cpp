/*
 * Lays out the 400 by 240 translation window. A line edit across the top shows the selected word,
 * a text edit below it shows the result, and a language-pair drop-down and an insert button share
 * the bottom row. It also holds a timer. The spec is built once on the first call.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {

const char kTranslationWindow[] = "Kalamo划词翻译 v1.2";

namespace {

WindowSpec BuildTranslationWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kTranslationWindow, 400, 240);
    // The list holds 27 entries: 12 pairs out of Chinese, then the same 12 languages into Chinese
    // in the same order, then three empty strings. Index i and index i + 12 therefore name the
    // same language in opposite directions, for i below 12.
    ControlSpec pairs = Control("组合框1", K::DropDownList, {8, 204, 160, 24});
    pairs.entries = {"中--->英",
                     "中--->日",
                     "中--->法",
                     "中--->俄",
                     "中--->泰",
                     "中--->阿拉伯",
                     "中--->越",
                     "中--->德",
                     "中--->朝鲜",
                     "中--->挪威",
                     "中--->立陶宛",
                     "中--->印度尼西亚",
                     "英--->中",
                     "日--->中",
                     "法--->中",
                     "俄--->中",
                     "泰--->中",
                     "阿拉伯--->中",
                     "越--->中",
                     "德--->中",
                     "朝鲜--->中",
                     "挪威--->中",
                     "立陶宛--->中",
                     "印度尼西亚--->中",
                     "",
                     "",
                     ""};
    // Polling runs only while the window is open: the logic starts it.
    ControlSpec poll = Control("时钟1", K::Timer, {});
    // Set explicitly to 0, which is also the ControlSpec default, so the timer carries no initial
    // period.
    poll.period = 0;
    w.controls = {
        Control("编辑框1", K::LineEdit, {8, 8, 384, 24},
                "目前还没有选中的词，在软件中选中词语会自动翻译"),
        Control("编辑框2", K::TextEdit, {8, 40, 384, 156}),
        pairs,
        Control("繁简转换按钮", K::Button, {272, 204, 120, 26}, "插入翻译结果"),
        poll,
    };
    return w;
}

}  // namespace

const WindowSpec& TranslationWindowLayout() {
    static const WindowSpec layout = BuildTranslationWindow();
    return layout;
}

}  // namespace kalamo
