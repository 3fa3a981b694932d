/*
 * Drives the schedule window through its menu and F4: it opens on today's date, builds an entry
 * from the hour, minute and content boxes, inserts it at the caret, writes the day's stamp under
 * 软件设置/time and closes. The fixture fixes the clock at 2016-02-03 17:45:12 and starts writing in
 * schedule mode with an empty, enabled editor.
 */
#include "lists/schedule_window.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/app_fixture.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

// Names a control inside the schedule window.
std::string In(const char* control) {
    return std::string(kScheduleWindow) + "." + control;
}

struct ScheduleWindowTest : testing::Test {
    ScheduleWindowTest() {
        a.clock.time = {2016, 2, 3, 17, 45, 12, 3};
        a.k.writing.on = true;
        a.k.writing.mode = WritingMode::Schedule;
        a.editor.setEnabled(true);
        a.editor.setText("");
    }
    void open() { a.ui.chooseMenu(kMenuInsertSchedule); }

    AppFixture a;
};

// Only hour and content are typed, so the minute shows *. The entry is 29 bytes: the caret ends at
// 2 + 29 = 31, at 2 + 29 = 31 after a leading line break, at 4 + 29 = 33; with start 1 and length
// 2 it goes in at 1, "bc" stays after it, and the caret is at 30.
TEST_F(ScheduleWindowTest, AddsTheEntryAtTheCaretStampsTheDayAndCloses) {
    const struct {
        std::size_t start, length;
        bool tick;
        const char* expected;
        std::size_t caret;
    } cases[] = {
        {2, 0, false, "ab[2016年2月3日 9时*分]### 交稿cd", 31},
        {0, 0, true, "\r\n[2016年2月3日 9时*分]### 交稿abcd", 31},
        {4, 0, false, "abcd[2016年2月3日 9时*分]### 交稿", 33},
        {1, 2, false, "a[2016年2月3日 9时*分]### 交稿bcd", 30},  // the selection stays
    };
    for (const auto& c : cases) {
        a.editor.setText("abcd");
        a.editor.setSelectionStart(c.start);
        a.editor.setSelectionLength(c.length);
        open();
        ASSERT_TRUE(a.ui.isWindowVisible(kScheduleWindow));
        EXPECT_EQ(a.ui.text(In("日期框1")), "2016-02-03");
        a.ui.setChecked(In("自动换行"), c.tick);
        a.ui.type(In("编辑框1"), "9");
        a.ui.type(In("编辑框3"), "交稿");
        a.ui.click(In("开始书写按钮"));
        EXPECT_EQ(a.editor.text(), c.expected);
        EXPECT_EQ(a.editor.selectionStart(), c.caret);
        EXPECT_EQ(a.editor.selectionLength(), 0u);
        EXPECT_FALSE(a.ui.isWindowVisible(kScheduleWindow));
    }
    // The clock's year, month and day run together unpadded.
    EXPECT_EQ(a.ini("软件设置", "time"), "201623");
}

// The chosen date is used, not today's, while the stamp stays today's; Enter in the content
// box adds; a press into a time box throws away what was typed there.
TEST_F(ScheduleWindowTest, ChosenDateEnterAndPressesIntoTheTimeBoxes) {
    open();
    a.ui.setText(In("日期框1"), "2015-11-05");
    a.ui.type(In("编辑框1"), "8");
    a.ui.type(In("编辑框2"), "30");
    // A press into the minute box empties it, so the entry's minute is *.
    a.ui.fire({kScheduleWindow, "编辑框2", EventKind::LeftPress});
    EXPECT_EQ(a.ui.text(In("编辑框2")), "");
    a.ui.type(In("编辑框3"), "开会");
    // Enter in the hour box adds nothing; only Enter in the content box does.
    a.ui.pressKey(In("编辑框1"), 13);
    EXPECT_TRUE(a.ui.isWindowVisible(kScheduleWindow));
    a.ui.pressKey(In("编辑框3"), 13);
    EXPECT_EQ(a.editor.text(), "[2015年11月5日 8时*分]### 开会");
    EXPECT_EQ(a.ini("软件设置", "time"), "201623");
}

// Closing drops the content and the tick, and reopening takes the date from the clock, now on day
// 4.
TEST_F(ScheduleWindowTest, EachOpeningStartsAfresh) {
    open();
    a.ui.type(In("编辑框3"), "旧的");
    a.ui.setChecked(In("自动换行"), true);
    a.ui.closeWindow(kScheduleWindow);
    a.clock.time.day = 4;
    open();
    EXPECT_EQ(a.ui.text(In("编辑框3")), "");
    EXPECT_FALSE(a.ui.isChecked(In("自动换行")));
    EXPECT_EQ(a.ui.text(In("日期框1")), "2016-02-04");
    EXPECT_EQ(a.editor.text(), "");
}

// F4 (or the menu) while the window is open brings it forward as the user left it.
TEST_F(ScheduleWindowTest, OpeningAgainWhileOpenKeepsWhatWasTyped) {
    // 115 is F4's code; both reopen paths must keep every box and the tick.
    a.k.hotkeys.f4 = a.ui.registerHotkey(115);
    const std::function<void()> again[] = {[&] { a.ui.pressHotkey(a.k.hotkeys.f4); },
                                           [&] { open(); }};
    for (const auto& openAgain : again) {
        a.ui.closeWindow(kScheduleWindow);
        open();
        a.ui.type(In("编辑框1"), "9");
        a.ui.type(In("编辑框3"), "交稿");
        a.ui.setText(In("日期框1"), "2016-03-01");
        a.ui.setChecked(In("自动换行"), true);
        openAgain();
        EXPECT_TRUE(a.ui.isWindowVisible(kScheduleWindow));
        EXPECT_EQ(a.ui.text(In("编辑框1")), "9");
        EXPECT_EQ(a.ui.text(In("编辑框3")), "交稿");
        EXPECT_EQ(a.ui.text(In("日期框1")), "2016-03-01");
        EXPECT_TRUE(a.ui.isChecked(In("自动换行")));
        a.ui.click(In("开始书写按钮"));
        // The entry uses the chosen date and the ticked line break.
        EXPECT_EQ(a.editor.text(), "\r\n[2016年3月1日 9时*分]### 交稿");
        a.editor.setText("");
    }
}

TEST_F(ScheduleWindowTest, OutsideTheScheduleModeTheHintSaysSoAndAddingWorks) {
    a.k.writing.mode = WritingMode::Diary;
    open();
    EXPECT_EQ(a.ui.text(In("透明标签6")), "目前不是日程书写状态，您也可以添加清单");
    a.ui.click(In("开始书写按钮"));
    // With empty boxes the entry holds *时*分 and no content.
    EXPECT_EQ(a.editor.text(), "[2016年2月3日 *时*分]### ");
}

TEST_F(ScheduleWindowTest, RefusedWhileWritingIsOff) {
    a.k.writing.on = false;
    a.editor.setEnabled(false);
    open();
    ASSERT_EQ(a.ui.messages().size(), 1u);
    EXPECT_EQ(a.ui.messages()[0].box.text, "还没有开始书写呢");
    EXPECT_EQ(a.ui.messages()[0].box.caption, "Kalamo");
    EXPECT_EQ(a.ui.messages()[0].box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(a.ui.isWindowVisible(kScheduleWindow));
    // A refused opening writes no stamp.
    EXPECT_EQ(a.ini("软件设置", "time"), "");
}

}  // namespace
}  // namespace kalamo::test
