/*
 * Builds the window captioned kNameWindow, 460 by 300, as a tab control with two pages plus a note
 * below the tabs. Each page holds a text, a line edit for the result, and two buttons. The second
 * page also has a drop-down list filled from Suffixes. NameWindowLayout builds the spec on its
 * first call and returns that same instance afterwards.
 */
#include "ui/layouts/layout_builders.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {

const char kNameWindow[] = "随机取名v2.1";

namespace {

// Entries of the second page's drop-down list, in display order. The last entry is an empty
// string, so the list ends with a blank choice.
std::vector<std::string> Suffixes() {
    return {"山",   "海",   "湖",   "洞",   "江",   "河",   "峰",   "岭",   "沟",   "园",
            "口",   "国",   "省",   "市",   "区",   "县",   "乡",   "村",   "院",   "小学",
            "中学", "大学", "学院", "次元", "界",   "系",   "星",   "草原", "沙漠", "森林",
            "雨林", "书院", "道馆", "武馆", "苑",   "饭店", "旅馆", "商场", "站",   "哨卡",
            "基地", "里 ",  "巷",   "港",   "海峡", "沙滩", "亭",   "关",   "庵",   "台",
            "庄",   "坊",   "邦",   "府",   "湾",   "坡",   ""};
}

// Sets the control's parent to a tab page name, which makes its place relative to that page. The
// spec is taken and returned by value, so a Control(...) call can be wrapped inline.
ControlSpec On(ControlSpec c, const char* page) {
    c.parent = page;
    return c;
}

WindowSpec BuildNameWindow() {
    using K = ControlKind;
    WindowSpec w = ToolWindow(kNameWindow, 460, 300);
    // Built apart from the list because its entries must be set first. At x 300 it sits just right
    // of the page's result edit, which ends at 10 + 280 = 290.
    ControlSpec suffix = On(Control("组合框1", K::DropDownList, {300, 110, 120, 22}), "地点取名");
    suffix.entries = Suffixes();
    // Each parent name used below (高级选择夹2, 人物取名, 地点取名) is spelled exactly as the name of an
    // earlier entry, and each parent is listed before the controls on it.
    w.controls = {
        Control("高级选择夹2", K::TabControl, {8, 8, 444, 240}),
        On(Control("人物取名", K::TabPage, {}, "人物取名"), "高级选择夹2"),
        On(Control("地点取名", K::TabPage, {}, "地点取名"), "高级选择夹2"),
        On(Control("透明标签9", K::TransparentLabel, {10, 8, 420, 58},
                   "小说人物快速取名，可能会出现一大波奇葩的名字，但我相信多随机几次一定会有你想"
                   "要的\r\n无数个姓名库，只为充满想象力的你"),
           "人物取名"),
        On(Control("透明标签10", K::TransparentLabel, {10, 70, 260, 20},
                   "哇！一个超给力的名字！这个名字是："),
           "人物取名"),
        On(Control("编辑框4", K::LineEdit, {10, 110, 280, 24}, "0积分开启本功能"), "人物取名"),
        On(Control("保存设置8", K::Button, {10, 145, 130, 26}, "太奇葩了，换一个"), "人物取名"),
        On(Control("保存设置9", K::Button, {160, 145, 130, 26}, "就是TA了！"), "人物取名"),
        On(Control("透明标签12", K::TransparentLabel, {10, 180, 420, 20},
                   "如果需要特定的姓氏，可以取代生成的姓名中的姓。"),
           "人物取名"),
        On(Control("透明标签15", K::TransparentLabel, {10, 8, 420, 50},
                   "小说地点随机生成，这个名字怎么就起的这么奇葩呢？奇葩的名字给充满想象力的你"),
           "地点取名"),
        On(Control("透明标签16", K::TransparentLabel, {10, 70, 260, 20},
                   "哇！一个超给力的地名！这个地名是："),
           "地点取名"),
        On(Control("编辑框5", K::LineEdit, {10, 110, 280, 24}, "0积分开启本功能"), "地点取名"),
        suffix,
        On(Control("保存设置13", K::Button, {10, 145, 130, 26}, "太奇葩了，换一个"), "地点取名"),
        On(Control("保存设置14", K::Button, {160, 145, 130, 26}, "就是TA了！"), "地点取名"),
        Control("透明标签17", K::TransparentLabel, {8, 256, 444, 36},
                "为了照顾新人作者，Kalamo对于随机取名功能仅15积分开放，真是太棒了！~"),
    };
    return w;
}

}  // namespace

// A function-local static is initialised once, thread-safely, on the first call. Every caller then
// gets a reference to the same spec for the rest of the program.
const WindowSpec& NameWindowLayout() {
    static const WindowSpec layout = BuildNameWindow();
    return layout;
}

}  // namespace kalamo
