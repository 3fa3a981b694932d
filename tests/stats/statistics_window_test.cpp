/*
 * Tests the word statistics window and the daily word-count tasks through the whole program.
 * Writing installs the program, stores the show-statistics option and then starts, so each test
 * begins from that stored option. Changes go through the editor and changeAndPause. The tests read
 * the status bar, the statistics box, window geometry, focus and the ini file.
 */
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

const char* const kBox = "字数统计.高级字数统计";

struct Writing : AppFixture {
    explicit Writing(bool showStatistics = false) {
        installed();
        // Written before start, so the option is in place when the program starts up.
        settings.writeSetting("软件设置", "显示统计", showStatistics ? "真" : "假");
        start();
    }
    void change(const std::string& text) {
        editor.setText(text);
        changeAndPause();
    }
    bool docked() const {
        const Rect main = ui.windowGeometry(kMainWindow);
        const Rect own = ui.windowGeometry(kStatisticsWindow);
        // Docked means the window's left edge touches the main window's right edge and their
        // bottoms line up.
        return own.x == main.x + main.width && own.y + own.height == main.y + main.height;
    }
    bool shown() const { return ui.isWindowVisible(kStatisticsWindow); }
};

TEST(StatisticsWindow, EveryChangeCountsIntoTheStatusBarAndTheWindow) {
    Writing t;
    EXPECT_EQ(t.ui.text(kBox), "开始书写之后会显示详细的字数统计");
    t.change("ab，12\r\n汉字");
    EXPECT_EQ(t.ui.statusText(0), "当前字数：  5");
    EXPECT_EQ(t.ui.text(kBox),
              "字数统计\r\n汉字数量：3\r\n英文数量：2\r\n符号数量：2\r\n数字数量：2\r\n段落数："
              "2\r\n当前字数：  5");
    // Below the zero-point threshold the detailed box gives way to a notice, while the status bar
    // keeps counting.
    t.k.points = -1;
    t.change("汉字汉字");
    EXPECT_EQ(t.ui.statusText(0), "当前字数：  4");
    EXPECT_EQ(t.ui.text(kBox), "您需要积分达到0点才能有资格使用详细的文字统计");
}

TEST(StatisticsWindow, TheOptionShowsItDockedAndTheEditorKeepsTheFocus) {
    Writing hidden;
    EXPECT_FALSE(hidden.shown());
    Writing t(true);
    EXPECT_TRUE(t.shown());
    EXPECT_TRUE(t.docked());
    EXPECT_TRUE(t.ui.isMenuChecked("开始/字数统计"));

    t.ui.chooseMenu("开始/字数统计");
    EXPECT_FALSE(t.shown());
    EXPECT_FALSE(t.ui.isMenuChecked("开始/字数统计"));
    EXPECT_EQ(t.ini("软件设置", "显示统计"), "假");

    t.ui.focus("章节名称");
    t.ui.chooseMenu("开始/字数统计");
    EXPECT_TRUE(t.shown());
    // Showing the window hands focus back to the editor even though the chapter name field had it.
    EXPECT_EQ(t.ui.focused(), "编辑框1");
    EXPECT_EQ(t.ini("软件设置", "显示统计"), "真");

    t.ui.focus(kBox);
    t.ui.activateWindow(kStatisticsWindow);  // a click on it
    EXPECT_EQ(t.ui.focused(), "编辑框1");
}

TEST(StatisticsWindow, StaysDockedAsTheMainWindowMovesAndResizes) {
    Writing t(true);
    t.ui.moveWindow(kMainWindow, 130, 40);
    EXPECT_TRUE(t.docked());
    t.ui.resizeWindow(kMainWindow, {900, 640});
    EXPECT_TRUE(t.docked());
}

// Where the right side has no room the window goes to the left side, else inside the screen;
// it never hangs below the screen's bottom. The window is 276 x 217.
TEST(StatisticsWindow, DocksWhollyOnTheScreen) {
    // Traces with the 276 x 217 window. Right edge 50+1119=1169, and y is 888-217=671. On the
    // left, 1300+276 overflows 1400, so x is 300-276=24. With no room on either side, x is
    // 1400-276=1124. For a main window lower than the screen, its bottom 1138 passes 1080, so y is
    // 1080-217=863. For the offset screen, x is 1920+1024-276=2668.
    const struct {
        const char* what;
        Rect screen, main;
        int x, y;
    } cases[] = {
        {"room on the right", {0, 0, 1920, 1080}, {50, 50, 1119, 838}, 1169, 671},
        {"left of it", {0, 0, 1400, 1000}, {300, 50, 1000, 838}, 24, 671},
        {"no room either side", {0, 0, 1400, 1000}, {50, 50, 1119, 838}, 1124, 671},
        {"a screen of its size", {0, 0, 1024, 768}, {0, 0, 1024, 768}, 748, 551},
        {"main lower than the screen", {0, 0, 1920, 1080}, {100, 300, 1119, 838}, 1219, 863},
        {"a screen not at the origin", {1920, 30, 1024, 738}, {1920, 30, 1024, 738}, 2668, 551},
    };
    for (const auto& c : cases) {
        Writing t(true);
        t.ui.screen = c.screen;
        t.ui.resizeWindow(kMainWindow, {c.main.width, c.main.height});
        t.ui.moveWindow(kMainWindow, c.main.x, c.main.y);
        const Rect own = t.ui.windowGeometry(kStatisticsWindow);
        EXPECT_EQ(own.x, c.x) << c.what;
        EXPECT_EQ(own.y, c.y) << c.what;
    }
}

TEST(StatisticsWindow, AClickOnTheStatusBarShowsItAndTheMenuItemHidesItAgain) {
    Writing t;
    t.ui.fire({kMainWindow, "状态条1", EventKind::LeftPress});
    EXPECT_TRUE(t.shown());
    EXPECT_TRUE(t.docked());
    EXPECT_EQ(t.ui.focused(), "编辑框1");
    EXPECT_TRUE(t.ui.isMenuChecked("开始/字数统计"));
    EXPECT_TRUE(t.ui.isChecked("显示统计"));
    // The status bar click shows the window and ticks the box, but writes nothing to the ini file.
    EXPECT_EQ(t.ini("软件设置", "显示统计"), "假") << "the click alone stores nothing";

    t.ui.chooseMenu("开始/字数统计");
    EXPECT_FALSE(t.shown());
    EXPECT_FALSE(t.ui.isMenuChecked("开始/字数统计"));
    EXPECT_FALSE(t.ui.isChecked("显示统计"));
}

TEST(StatisticsWindow, AlwaysOnTopFollowsTheMainWindow) {
    Writing t(true);
    t.ui.setChecked("总在最前选择", true);
    t.ui.click("保存设置");
    EXPECT_TRUE(t.ui.isAlwaysOnTop(kStatisticsWindow));
}

std::string Chinese(int characters) {
    std::string text;
    for (int i = 0; i < characters; ++i) text += "汉";
    return text;
}

TEST(DailyWordCounts, EachKeyIsStampedOnceADayWhenItsCountIsPassed) {
    Writing t;
    const std::string today = "2016131";
    t.change(Chinese(1000));
    // Exactly 1000 characters does not pass the 1000 key; 2001 passes only that one.
    EXPECT_EQ(t.ini("软件设置", "1000字"), "");  // more than, not as many as
    t.change(Chinese(2001));
    EXPECT_EQ(t.ini("软件设置", "1000字"), today);
    EXPECT_EQ(t.ini("软件设置", "8000字"), "");
    EXPECT_EQ(t.ini("软件设置", "20000字"), "");

    // Known stamped: later changes neither read nor write the key again today.
    t.settings.writeSetting("软件设置", "1000字", "mark");
    t.change(Chinese(2002));
    EXPECT_EQ(t.ini("软件设置", "1000字"), "mark");

    // The date becomes 2016-2-1, stamped as "201621" in the same unpadded form as "2016131".
    // 100001 characters pass all four keys, and the trailing spaces are not counted.
    t.clock.time.day = 1, t.clock.time.month = 2;
    t.change(Chinese(100001) + "   ");
    for (const char* key : {"1000字", "8000字", "20000字", "100000字"})
        EXPECT_EQ(t.ini("软件设置", key), "201621") << key;
}

TEST(DailyWordCounts, SpacesDoNotCountButLineEndsDo) {
    Writing t;
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "a \r\n";
    t.change(text);  // 3000 bytes without the spaces: 1500
    EXPECT_EQ(t.ini("软件设置", "1000字"), "2016131");
}

TEST(DailyWordCounts, TextOpenedFromAFileEarnsNothing) {
    Writing t;
    t.k.writing.openedFromFile = true;
    t.change(Chinese(200001));
    EXPECT_EQ(t.ini("软件设置", "1000字"), "");
    EXPECT_EQ(t.ini("软件设置", "100000字"), "");
}

// Text loaded from a file never counts toward the tasks, however it arrives, though the
// editor reports it as a change the moment it is put there.
TEST(DailyWordCounts, TextLoadedFromAFileEarnsNothingHoweverItArrives) {
    const std::string text = Chinese(2001);
    // Four ways of loading the file: the menu, a drop, an enciphered kmt file through the menu,
    // and a start-up argument.
    for (const std::string how : {"打开文件", "a dropped file", "kmt", "command line"}) {
        SCOPED_TRACE(how);
        AppFixture t;
        t.installed();
        const std::string path = t.dir.file(how == "kmt" ? "chapter.kmt" : "chapter.txt");
        Spit(path, how == "kmt" ? t.parts.encipher(text, "") : text);
        if (how == "command line") t.k.args = {path};
        t.start();
        if (how == "a dropped file") {
            UiEvent drop(kMainWindow, "拖放对象1", EventKind::FilesDropped);
            drop.files = {path};
            t.ui.fire(drop);
        } else if (how != "command line") {
            t.ui.chooseNextFile(path);
            t.ui.chooseMenu(kMenuOpenFile);
        }
        // Waiting lets any delayed change report be handled before the stamps are checked.
        t.ui.wait(1000);
        EXPECT_EQ(t.editor.text(), text);
        EXPECT_EQ(t.ui.statusText(0), "当前字数：  2001");
        EXPECT_EQ(t.ini("软件设置", "1000字"), "");
    }
}

}  // namespace
}  // namespace kalamo::test
