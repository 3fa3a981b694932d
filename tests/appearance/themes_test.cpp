/*
 * Tests the point gates and colour effects of the three look lists, the recommended-colour
 * question, the custom top picture read from a fixed file beside the program, start-up dropping
 * choices whose points fell, and the translucency and always-on-top ticks. Most tests build a
 * Looks fixture, which starts an installed program and only then sets the balance. Its choose and
 * tick helpers set a control's state in the fake UI and fire the matching event, so the real
 * handlers run. Readability is checked with ContrastRatio against 4.5.
 */
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "base/gbk.h"
#include "core/text_colours.h"
#include "ui/colour_contrast.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
// The cases and the checks below compare this pointer, not its text, so a case must use these
// constants; the same words typed as a new literal would count as a refusal.
const char* const kRecommendQuestion = "是否使用推荐背景颜色？";
const char* const kPlaceHint = "请将图片放置在本软件所在目录并且命名为 背景.jpg";

// Takes the program object rather than Looks, so it also works on a plain fixture before start-up.
void PlacePicture(const TestKalamo& t, const std::string& bytes) {
    Spit(t.paths.run + "/" + GbkToUtf8("背景.jpg"), bytes);
}

// A started program on an installed folder, its points set afterwards.
struct Looks : AppFixture {
    // Points are set after start so start-up, which drops choices the balance cannot pay for,
    // never sees them. Start-up messages are cleared so each test counts only its own.
    explicit Looks(int points = 0) {
        installed();
        start();
        ui.clearMessages();
        k.points = points;
    }
    // Sets the entry and then fires ListChosen, so the list's handler applies or refuses it.
    void choose(const std::string& list, int entry) {
        ui.setListIndex(list, entry);
        ui.fire({kMainWindow, list, EventKind::ListChosen});
    }
    void tick(const std::string& box, bool ticked) {
        ui.setChecked(box, ticked);
        ui.fire({kMainWindow, box, EventKind::CheckClicked});
    }
    void placePicture(const std::string& bytes) { PlacePicture(*this, bytes); }
};

std::string Png() {
    return std::string("\x89PNG\r\n\x1A\n", 8) + "rest of a picture";
}

// Each entry one point below its need and at it: refused with its message and the list
// back on its first entry, or accepted. An accepted top picture asks for the recommended
// colours (answered No here); the custom one explains where its file goes.
TEST(Themes, PointsGatesOfTheThreeLists) {
    // Each entry appears one point below its need and exactly at it; entries that need 0 use -1 as
    // the short balance.
    struct Case {
        const char* list;
        int entry, points;
        const char* message;  // null: accepted without a word
    } cases[] = {
        {"按钮类型", 0, -1, "失败！本功能需要0积分"},
        {"按钮类型", 0, 0, nullptr},
        {"按钮类型", 1, 999, "失败！本功能需要1000积分"},
        {"按钮类型", 1, 1000, nullptr},
        {"按钮类型", 2, -1, "失败！本功能需要0积分"},
        {"按钮类型", 2, 0, nullptr},
        {"按钮类型", 3, 999, "失败！本功能需要1000积分"},
        {"按钮类型", 3, 1000, nullptr},
        {"按钮类型", 4, 999, "失败！本功能需要1000积分"},
        {"按钮类型", 4, 1000, nullptr},
        {"顶图类型", 1, -1, "失败！本功能需要0积分"},
        {"顶图类型", 1, 0, kRecommendQuestion},
        {"顶图类型", 2, -1, "失败！本功能需要0积分"},
        {"顶图类型", 2, 0, kRecommendQuestion},
        {"顶图类型", 3, 149, "失败！本功能需要150积分"},
        {"顶图类型", 3, 150, kRecommendQuestion},
        {"顶图类型", 4, 299, "失败！本功能需要300积分"},
        {"顶图类型", 4, 300, kRecommendQuestion},
        {"顶图类型", 5, 499, "失败！本功能需500积分"},
        {"顶图类型", 5, 500, kRecommendQuestion},
        {"顶图类型", 6, -1, "失败！本功能需0积分"},
        {"顶图类型", 6, 0, kRecommendQuestion},
        {"顶图类型", 7, 499, "失败！本功能需500积分"},
        {"顶图类型", 7, 500, kPlaceHint},
        {"文本颜色", 2, 499, "积分不足，需要达到500积分才能使用"},
        {"文本颜色", 2, 500, nullptr},
        {"文本颜色", 5, 499, "积分不足，需要达到500积分才能使用"},
        {"文本颜色", 5, 500, nullptr},
        {"文本颜色", 6, -1, "积分不足，需要达到0积分才能使用"},
        {"文本颜色", 6, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GbkToUtf8(c.list) + " " + std::to_string(c.entry) + " at " +
                     std::to_string(c.points));
        Looks t(c.points);
        // The recommend question blocks on an answer, so No is queued for those cases only.
        if (c.message == kRecommendQuestion) t.ui.answerNext(MessageAnswer::No);
        t.choose(c.list, c.entry);
        // A message counts as a refusal unless it is one of the two that go with acceptance.
        const bool refused =
            c.message && c.message != kRecommendQuestion && c.message != kPlaceHint;
        EXPECT_EQ(t.ui.messageTexts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (!t.ui.messages().empty()) {
            EXPECT_EQ(t.ui.messages()[0].box.caption, "Kalamo");
            EXPECT_EQ(t.ui.messages()[0].box.icon, MessageIcon::None);
        }
        // A refused choice puts the list back on entry 0.
        EXPECT_EQ(t.ui.listIndex(c.list), refused ? 0 : c.entry);
        if (std::string(c.list) == "文本颜色") {
            // The editor starts white, which is what a refused text colour leaves; accepted
            // entries take kTextColours at that index.
            EXPECT_EQ(t.editor.textColour(), refused ? kWhite : kTextColours[c.entry]);
        }
        if (std::string(c.list) == "顶图类型") {
            EXPECT_EQ(t.ui.isVisible("背景"), !refused);
        }
    }
}

TEST(Themes, AnAcceptedThemePaintsTheWindowAndAPickedColourKeepsItsStyle) {
    // Text entry 3 is chosen first so the theme's change of the text list to entry 1 can be seen.
    Looks t(1000);
    t.choose("文本颜色", 3);
    t.choose("按钮类型", 3);
    EXPECT_EQ(t.ui.pickerColour("颜色"), Rgb(0xFA, 0xC2, 0x05));
    EXPECT_EQ(t.ui.listIndex("文本颜色"), 1) << "white would not read on this ground: 深邃黑";
    EXPECT_EQ(t.editor.textColour(), kBlack);
    const Colour picked = Rgb(10, 20, 30);
    t.ui.setPickerColour("颜色", picked);
    // The picker is set and then ColourChanged is fired, since only the event repaints the window
    // and the controls.
    t.ui.fire({kMainWindow, "颜色", EventKind::ColourChanged});
    EXPECT_EQ(t.ui.windowBackground(kMainWindow), picked);
    EXPECT_EQ(t.editor.backColour(), picked);
    for (const char* c : {"高级选择夹1", "开始按钮", "超级菜单1"})
        EXPECT_EQ(t.ui.backColourOf(c), picked) << GbkToUtf8(c);
    for (ButtonState s : {ButtonState::Normal, ButtonState::Focused}) {
        EXPECT_EQ(t.ui.stateBackColour("快捷键输入", s), picked);
        EXPECT_EQ(t.ui.stateTextColour("进入个性化", s), kBlack);
    }
    EXPECT_NE(t.ui.stateBackColour("进入个性化", ButtonState::Normal), picked)
        << "个性背景 takes the text colour only";
    // The title box and start button keep the theme's own fills after the picked colour, unlike
    // the controls checked above.
    EXPECT_EQ(t.ui.backColourOf("章节名称"), Rgb(0xDD, 0xF3, 0x16));
    EXPECT_EQ(t.ui.textColourOf("章节名称"), Rgb(0, 0, 0));
    EXPECT_EQ(t.ui.stateBackColour("开始书写按钮", ButtonState::Normal), Rgb(0xC6, 0x9A, 0x04));
    EXPECT_EQ(t.ui.stateBackColour("开始书写按钮", ButtonState::Focused), Rgb(0xC6, 0x9A, 0x04));
    EXPECT_EQ(t.ui.stateBackColour("开始书写按钮", ButtonState::Hot), Rgb(0xFB, 0xD5, 0x51));
    EXPECT_EQ(t.ui.stateTextColour("开始书写按钮", ButtonState::Hot), kBlack);
}

// Every theme, as chosen, keeps its texts readable: the editor's text on the ground, the
// title box's text and the start button's in each state on their fills. The given white
// gives way to black where it would not read.
TEST(Themes, EveryThemeReadsAtTheGuidelinesContrast) {
    const Colour darkGround = Rgb(0, 0, 0), redGround = Rgb(0xFF, 0, 0);
    const struct {
        int theme;
        Colour ground;
        // The text entry the theme leaves selected: theme 0 keeps entry 0 on its black ground, the
        // rest move to 1.
        int textEntry;
    } cases[] = {{0, darkGround, 0},
                 {1, Rgb(0x05, 0xBA, 0x49), 1},
                 {2, redGround, 1},
                 {3, Rgb(0xFA, 0xC2, 0x05), 1},
                 {4, Rgb(0x57, 0xAB, 0xFF), 1}};
    for (const auto& c : cases) {
        Looks t(1000);
        t.choose("按钮类型", c.theme);
        SCOPED_TRACE(c.theme);
        EXPECT_EQ(t.ui.pickerColour("颜色"), c.ground);
        EXPECT_EQ(t.ui.listIndex("文本颜色"), c.textEntry);
        EXPECT_GE(ContrastRatio(t.editor.textColour(), t.editor.backColour()), 4.5);
        EXPECT_GE(ContrastRatio(t.ui.textColourOf("章节名称"), t.ui.backColourOf("章节名称")), 4.5);
        for (ButtonState s : {ButtonState::Normal, ButtonState::Hot, ButtonState::Focused})
            EXPECT_GE(ContrastRatio(t.ui.stateTextColour("开始书写按钮", s),
                                    t.ui.stateBackColour("开始书写按钮", s)),
                      4.5);
    }
}

// After a refusal the list shows 经典暗色 while the styled controls keep their colours.
TEST(Themes, ARefusedThemeChangesNoColour) {
    Looks t(1000);
    t.choose("按钮类型", 4);
    // The balance falls below theme 1's need after theme 4 was applied, so the refusal below
    // starts from theme 4's colours.
    t.k.points = 999;
    t.choose("按钮类型", 1);
    // The list shows entry 0 without applying theme 0: the colours stay theme 4's.
    EXPECT_EQ(t.ui.listIndex("按钮类型"), 0);
    EXPECT_EQ(t.ui.pickerColour("颜色"), Rgb(0x57, 0xAB, 0xFF));
    EXPECT_EQ(t.ui.backColourOf("章节名称"), Rgb(0x9B, 0xCD, 0xFF));
}

TEST(Themes, TheRecommendedColoursAreTakenOnlyOnYes) {
    for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        const bool yes = answer == MessageAnswer::Yes;
        SCOPED_TRACE(yes ? "yes" : "no");
        // 150 is exactly the need of top picture 3.
        Looks t(150);
        const Colour before = Rgb(1, 2, 3);
        // The picker is set with no event, so the window ground stays black and only Yes repaints
        // it.
        t.ui.setPickerColour("颜色", before);
        t.ui.answerNext(answer);
        t.choose("顶图类型", 3);
        EXPECT_EQ(t.ui.messages().at(0).box.buttons, MessageButtons::YesNo);
        EXPECT_EQ(t.ui.pickerColour("颜色"), yes ? kWhite : before);
        EXPECT_EQ(t.ui.windowBackground(kMainWindow), yes ? kWhite : Rgb(0, 0, 0));
        EXPECT_EQ(t.ui.listIndex("文本颜色"), yes ? 1 : 0);
        EXPECT_EQ(t.editor.textColour(), yes ? Rgb(0, 0, 0) : kWhite);
        // The picture is shown whichever answer is given.
        EXPECT_TRUE(t.ui.isVisible("背景"));
        EXPECT_EQ(t.ui.picture("背景"), BuiltInPicture::TopYellowThree);
    }
}

// 背景.jpg is read at once and at every apply; missing it is an empty box, a file that is
// no picture is said so.
TEST(Themes, TheCustomTopPictureIsReadFromItsFile) {
    // 500 meets the need of the custom entry 7.
    Looks t(500);
    t.placePicture(Png());
    t.choose("顶图类型", 7);
    EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>{kPlaceHint});
    EXPECT_EQ(t.ui.picture("背景"), BuiltInPicture::Custom);
    EXPECT_EQ(t.ui.pictureBytes("背景"), Png());

    t.ui.clearMessages();
    std::remove((t.paths.run + "/" + GbkToUtf8("背景.jpg")).c_str());
    // Calls the apply directly, with no list event, to show the file is read again on every apply.
    t.app.settingsPanel.ApplyAndSaveSettings();
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_TRUE(t.ui.isVisible("背景"));
    EXPECT_EQ(t.ui.picture("背景"), BuiltInPicture::None);

    t.placePicture("this is text, not a picture\n");
    t.app.settingsPanel.ApplyAndSaveSettings();
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_NE(t.ui.messages()[0].box.text.find("背景.jpg"), std::string::npos);
    EXPECT_EQ(t.ui.picture("背景"), BuiltInPicture::None);
}

// A balance fallen below a stored choice: the custom picture is refused and the text colour
// dropped at start, and "确定" at start stores the dropped one.
TEST(Themes, StartUpDropsChoicesWhosePointsFell) {
    // A plain fixture, so the low balance is in place before start-up checks the stored choices.
    AppFixture t;
    t.installed();
    t.storePoints(100);
    // Set as well as the stored points, both at 100, so start-up sees the same short balance on
    // each.
    t.machine.numbers["fen"] = 100;
    t.settings.writeSetting("软件设置", "顶图类型", "7");
    t.settings.writeSetting("文本设置", "文本颜色", "3");
    PlacePicture(t, Png());
    t.start();
    // The picture message comes before the text-colour one, in that order.
    EXPECT_EQ(t.ui.messageTexts(),
              (std::vector<std::string>{"自定义顶图失败，可能软件遭遇到破解或修改。",
                                        "积分不足，需要达到500积分才能使用"}));
    EXPECT_EQ(t.ui.picture("背景"), BuiltInPicture::None);
    EXPECT_EQ(t.editor.textColour(), kWhite);
    // The dropped text colour is stored as 0, while the top picture choice stays stored as 7.
    EXPECT_EQ(t.ini("文本设置", "文本颜色"), "0");
    EXPECT_EQ(t.ini("软件设置", "顶图类型"), "7");
}

TEST(Themes, TranslucencyIsAppliedAndStoredAtOnce) {
    Looks t;
    // Zeroed first, so a width written back proves the window was laid out again.
    t.settings.writeSetting("软件设置", "宽度", "0");
    t.tick("透明化选择", true);
    EXPECT_EQ(t.ui.windowOpacity(kMainWindow), 220);
    EXPECT_EQ(t.ini("软件设置", "透明化"), "真");
    EXPECT_EQ(t.ini("软件设置", "新手3"), "真");
    EXPECT_EQ(t.ini("软件设置", "宽度"), std::to_string(t.ui.windowSize(kMainWindow).width))
        << "the window was laid out again";
    // Reset before unticking, to show that unticking never writes it back.
    t.settings.writeSetting("软件设置", "新手3", "假");
    t.tick("透明化选择", false);
    EXPECT_EQ(t.ui.windowOpacity(kMainWindow), 255);
    EXPECT_EQ(t.ini("软件设置", "透明化"), "假");
    EXPECT_EQ(t.ini("软件设置", "新手3"), "假") << "unticking leaves it as it was";
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST(Themes, TickingAlwaysOnTopOnlyExplainsIt) {
    Looks t;
    t.tick("总在最前选择", true);
    EXPECT_EQ(t.ui.messageTexts(),
              std::vector<std::string>{"使用总在最前之后进入设置界面自动取消总在最前"});
    // Ticking only explains; the main window does not go on top.
    EXPECT_FALSE(t.ui.isAlwaysOnTop(kMainWindow));
    t.ui.clearMessages();
    t.tick("总在最前选择", false);
    EXPECT_TRUE(t.ui.messages().empty());
}

}  // namespace
}  // namespace kalamo::test
