/*
 * Draws random person and place names for the name window. A person name is a surname from the
 * two-byte surname table plus one or two generated two-byte characters. A place name is one to
 * three such characters plus the text of the entry selected in "组合框1". The choice of surname and
 * characters comes from the random source's cycle counter, and the lengths come from its uniform
 * draw. Each draw first passes the points gate, and the copy buttons put a box's text on the
 * clipboard.
 */
#include "tools/name_generator.h"

#include "core/messages.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {
namespace {

constexpr char kSurnames[] =
    "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚"
    "范彭郎鲁韦昌马苗凤花方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余元"
    "卜顾孟平黄和穆萧尹姚邵湛汪祁毛禹狄米贝明臧计伏成戴谈宋茅庞熊纪舒屈项祝董梁杜阮蓝闵席季麻强贾"
    "路娄危江童颜郭梅盛林刁钟徐邱骆高夏蔡田樊胡凌霍虞万支柯昝管卢莫柯房裘缪干解应宗丁宣贲邓郁单杭"
    "洪包诸左石崔吉钮龚程嵇邢滑裴陆荣翁荀羊于惠甄曲家封芮羿储靳汲邴糜松井段富巫乌焦巴弓牧隗山谷车"
    "侯宓蓬全郗班仰秋仲伊宫宁仇栾暴甘钭历戎祖武符刘景詹束龙叶幸司韶郜黎蓟溥印宿白怀蒲邰从鄂索咸籍"
    "赖卓蔺屠蒙池乔阳郁胥能苍双闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍却璩桑桂濮牛寿通边扈燕冀浦尚农温别"
    "庄晏柴瞿阎充慕连茹习宦艾鱼容向古易慎戈廖庾终暨居衡步都耿满弘匡国文寇广禄阙东欧殳沃利蔚越夔隆"
    "师巩厍聂晁勾敖融冷訾辛阚那简饶空曾毋沙乜养鞠须丰巢关蒯相查后荆红游竺权逮盍益桓公";
static_assert(sizeof kSurnames - 1 == 814, "407 two-byte surnames");

std::string In(const char* control) {
    return std::string(kNameWindow) + "." + control;
}

}  // namespace

int NameGenerator::CycleCounterRandom(std::uint32_t counter, int a, int b) {
    if (b < a) return 0;
    const std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1u;
    // With counter 0, a 1 and b 814: span is 814, mixed is 7, and the result is 1 + 7 = 8.
    const std::uint32_t mixed = counter * 23u + 7u;  // wraps at 2^32 by definition
    return static_cast<int>(static_cast<std::uint32_t>(a) + mixed % span);
}

std::string NameGenerator::SurnameFor(std::uint32_t counter) {
    int c = CycleCounterRandom(counter, 1, 814);
    // An even position moves to the next odd one, or 814 to 813, so the slice starts on the first
    // byte of a surname: counter 0 gives c = 8, moved to 9, which takes bytes 8 and 9, the fifth
    // surname.
    if (c % 2 == 0) c = (c == 814) ? c - 1 : c + 1;
    return std::string(kSurnames + (c - 1), 2);
}

int NameGenerator::counterRandom(int a, int b) {
    return CycleCounterRandom(random_.cycleCounter(), a, b);
}

// Both bytes fall in 0xB0..0xDA: always a GB2312 character.
std::string NameGenerator::randomCharacter() {
    const int x = counterRandom(38, 80);
    const int y = counterRandom(38, 80);
    return {static_cast<char>(256 - x), static_cast<char>(256 - y)};
}

bool NameGenerator::gateOpen() {
    if (k_.points >= 0) return true;
    Say(k_.s.ui, "您需要达到15积分才可以随机更换哦。");
    return false;
}

void NameGenerator::Open() {
    UiFacade& ui = k_.s.ui;
    if (!ui.isWindowVisible(kNameWindow)) {
        // A list with nothing selected is set to its first entry before the first place name is
        // drawn, so that name gets a suffix.
        if (ui.listIndex(In("组合框1")) < 0) ui.setListIndex(In("组合框1"), 0);
        ui.centreWindow(kNameWindow);
        // Names are drawn only when the window was not showing, so raising an open window keeps
        // its names.
        DrawPersonName();
        DrawPlaceName();
    }
    ui.showWindow(kNameWindow);
}

void NameGenerator::DrawPersonName() {
    if (!gateOpen()) return;
    std::string name = SurnameFor(random_.cycleCounter());
    const int length = random_.uniform(1, 2);
    for (int i = 0; i < length; ++i) name += randomCharacter();
    k_.s.ui.setText(In("编辑框4"), name);
}

void NameGenerator::DrawPlaceName() {
    if (!gateOpen()) return;
    UiFacade& ui = k_.s.ui;
    std::string name;
    const int length = random_.uniform(1, 3);
    for (int i = 0; i < length; ++i) name += randomCharacter();
    const ControlSpec* list = FindControl(NameWindowLayout(), "组合框1");
    const int index = ui.listIndex(In("组合框1"));
    // The suffix is the layout's entry text at the selected index; a missing layout or an
    // out-of-range index leaves the name without one.
    if (list && index >= 0 && index < static_cast<int>(list->entries.size()))
        name += list->entries[static_cast<std::size_t>(index)];
    ui.setText(In("编辑框5"), name);
}

void NameGenerator::CopyPersonName() {
    copy("编辑框4");
}

void NameGenerator::CopyPlaceName() {
    copy("编辑框5");
}

void NameGenerator::copy(const char* box) {
    UiFacade& ui = k_.s.ui;
    // The box's current text is copied, including any edits made by hand.
    ui.setClipboardText(ui.text(In(box)));
    Say(ui, "复制成功");
}

}  // namespace kalamo
