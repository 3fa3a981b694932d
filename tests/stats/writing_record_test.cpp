#include "stats/writing_record.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "appearance/theme_table.h"
#include "base/gbk.h"
#include "platform/linux/sqlite_writing_record_store.h"
#include "ui/colour_contrast.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"
#include "ui/record_colours.h"

namespace kalamo::test {
namespace {

std::string RecordFile(const std::string& folder) {
    return folder + "/" + GbkToUtf8("写作记录.sqlite");
}

// A run of the whole logic whose record goes to the SQLite file beside setting.ini.
struct RecordRun : AppFixture {
    RecordRun() {
        installed();
        start();
        settle();
    }
    void settle() {
        for (int i = 0; i < 2; ++i) ui.fire({kMainWindow, kPacingTimer, EventKind::TimerTick});
    }
    void seconds(int n) {
        for (int i = 0; i < n; ++i) ui.fire({kMainWindow, "时钟2", EventKind::TimerTick});
    }
    void startArticle() {
        ui.setText("章节名称", "章");
        ui.fire({kMainWindow, "开始书写按钮", EventKind::Click});
        settle();
    }
    void openChapter(const std::string& path) {
        ui.chooseNextFile(path);
        ui.chooseMenu(kMenuOpenFile);
        settle();
    }
    void type(const std::string& gbk) {
        editor.setSelectionStart(editor.textLength());
        editor.replaceSelection(gbk);
        settle();
    }
    // Takes away the last `bytes` bytes of the text, as backspacing would.
    void erase(std::size_t bytes) {
        editor.setSelectionStart(editor.textLength() - bytes);
        editor.setSelectionLength(bytes);
        editor.deleteSelection();
        settle();
    }
    // Ends the session by saving: a new text through the dialog, an opened one over itself.
    void stopAndSave(const std::string& newPath = {}) {
        if (newPath.empty())
            ui.answerNext(MessageAnswer::Yes);
        else
            ui.chooseNextFile(newPath);
        ui.fire({kMainWindow, "开始书写按钮", EventKind::Click});
        settle();
        ASSERT_FALSE(k.writing.on);
    }
    std::vector<DayRecord> days() {
        SqliteWritingRecordStore store(RecordFile(paths.run));
        return store.readDays().value();
    }
};

TEST(WritingRecord, CountsWhatEachSessionAddsToItsStartingText) {
    RecordRun t;
    t.startArticle();  // starts from its header "章\r\n"
    t.type("一二三四五");
    t.seconds(12);
    t.erase(4);  // two characters taken back
    t.stopAndSave(t.dir.file("a.txt"));
    EXPECT_EQ(t.days(), (std::vector<DayRecord>{{"2016-01-31", 3, 12}}))
        << "saved at the end of the session";

    // The opened chapter's own words were not written today; what is added to it was.
    t.openChapter(t.dir.file("a.txt"));
    t.type("六七");
    t.seconds(3);
    t.stopAndSave();
    EXPECT_EQ(t.days(), (std::vector<DayRecord>{{"2016-01-31", 5, 15}}));

    // Deleting more than a session added takes nothing from the sessions before it.
    t.openChapter(t.dir.file("a.txt"));
    t.erase(t.editor.textLength());
    t.stopAndSave();
    EXPECT_EQ(t.days(), (std::vector<DayRecord>{{"2016-01-31", 5, 15}}));
    EXPECT_EQ(ModeOf(RecordFile(t.paths.run)) & 0777, 0600u) << "the writer's own";
}

TEST(WritingRecord, AMidnightDuringASessionSplitsItBetweenTheDays) {
    RecordRun t;
    t.clock.time = {2016, 1, 31, 23, 59, 50, 0};
    t.startArticle();
    t.type("一二三");
    t.seconds(2);
    t.clock.time = {2016, 2, 1, 0, 0, 1, 1};
    t.seconds(3);
    t.type("四五六七");
    t.stopAndSave(t.dir.file("a.txt"));
    EXPECT_EQ(t.days(), (std::vector<DayRecord>{{"2016-01-31", 3, 2}, {"2016-02-01", 4, 3}}));
}

TEST(WritingRecord, WhileWritingTheRecordIsSavedEveryThirtySeconds) {
    RecordRun t;
    t.startArticle();
    t.type("一二");
    t.seconds(WritingRecord::kFlushSeconds - 1);
    EXPECT_TRUE(t.days().empty()) << "nothing written on the keystroke path";
    t.seconds(1);
    EXPECT_EQ(t.days(), (std::vector<DayRecord>{{"2016-01-31", 2, 30}}));
    t.type("三");
    t.app.onTerminateRequested();  // a signal: an orderly end without questions
    EXPECT_EQ(t.days(), (std::vector<DayRecord>{{"2016-01-31", 3, 30}}));
}

// Two copies on one folder, each saving what it counted: the day holds both.
TEST(WritingRecord, TwoCopiesAddUpInOneDay) {
    TempDir shared;
    TestKalamo a, b;
    SqliteWritingRecordStore storeA(RecordFile(shared.path())), storeB(RecordFile(shared.path()));
    WritingRecord recordA(a.k, storeA), recordB(b.k, storeB);
    for (TestKalamo* t : {&a, &b}) {
        t->k.writing.on = true;
        ++t->k.writing.sessionsBegun;
    }
    recordA.onCounted(100);  // each copy's starting text
    recordB.onCounted(0);
    recordA.onCounted(105);
    recordB.onCounted(7);
    ASSERT_TRUE(recordA.flush());
    ASSERT_TRUE(recordB.flush());
    recordA.onCounted(103);  // taken back after it was saved
    ASSERT_TRUE(recordA.flush());
    EXPECT_EQ(storeA.readDays().value(), (std::vector<DayRecord>{{"2016-01-31", 10, 0}}));
}

// A record that cannot be written keeps what it counted and writes it once it can.
TEST(WritingRecord, AFailedSaveIsKeptForTheNext) {
    TempDir dir;
    TestKalamo t;
    BlockWrites(dir.file("record.sqlite"));
    SqliteWritingRecordStore store(dir.file("record.sqlite"));
    WritingRecord record(t.k, store);
    t.k.writing.on = true;
    ++t.k.writing.sessionsBegun;
    record.onCounted(0);
    record.onCounted(4);
    EXPECT_FALSE(record.flush());
    EXPECT_FALSE(store.lastError().empty());
    UnblockWrites(dir.file("record.sqlite"));
    EXPECT_TRUE(record.flush());
    EXPECT_EQ(store.readDays().value(), (std::vector<DayRecord>{{"2016-01-31", 4, 0}}));
}

std::string In(const char* control) {
    return std::string(kRecordWindow) + "." + control;
}

TEST(WritingRecordWindow, ShowsTodayTheStreaksAndTheDaysAgainstTheGoal) {
    RecordRun t;
    t.clock.time = {2016, 1, 31, 20, 0, 0, 0};
    SqliteWritingRecordStore seed(RecordFile(t.paths.run));
    ASSERT_TRUE(seed.addToDays({{"2016-01-29", 1000, 600}, {"2016-01-30", 1500, 1200}}));
    t.startArticle();
    t.type("一二三");
    t.seconds(90);
    t.ui.chooseMenu(kMenuRecord);

    EXPECT_TRUE(t.ui.isWindowVisible(kRecordWindow));
    EXPECT_EQ(t.ui.text(In("今日")), "今天已写 3 字，1 分钟") << "what is not saved yet too";
    EXPECT_EQ(t.ui.text(In("目标输入")), "1000");
    EXPECT_EQ(t.ui.chartData(In("今日进度")), (ChartData{{"2016-01-31"}, {3}, 1000}));
    EXPECT_EQ(t.ui.text(In("连续")), "当前连续达标：2 天    最长连续达标：2 天");
    EXPECT_EQ(t.ui.text(In("累计")), "累计：2503 字，31 分钟");
    const ChartData chart = t.ui.chartData(In("近30天"));
    ASSERT_EQ(chart.values.size(), 30u);
    EXPECT_EQ(chart.labels.front(), "2016-01-02");
    EXPECT_EQ(chart.labels.back(), "2016-01-31");
    EXPECT_EQ((std::vector<std::int64_t>(chart.values.end() - 3, chart.values.end())),
              (std::vector<std::int64_t>{1000, 1500, 3}));
    EXPECT_EQ(t.ui.chartData(In("年历")).values.size(), 365u);

    // A goal that is no whole number is refused and nothing is stored.
    for (const char* typed : {"", "abc", "0", "-5", "1000001", "12.5"}) {
        SCOPED_TRACE(typed);
        t.ui.setText(In("目标输入"), typed);
        t.ui.answerNext(MessageAnswer::Ok);
        t.ui.click(In("确定按钮"));
        EXPECT_EQ(t.ui.messageTexts().back(), "每日目标请填写 1 到 1000000 之间的整数。");
        EXPECT_EQ(t.ini("写作记录", "每日目标"), "");
    }
    // A raised goal is stored; the days before keep the goal they met.
    t.ui.setText(In("目标输入"), " 1200 ");
    t.ui.click(In("确定按钮"));
    EXPECT_EQ(t.ini("写作记录", "每日目标"), "1200");
    EXPECT_EQ(t.ui.text(In("目标输入")), "1200");
    EXPECT_EQ(t.ui.text(In("连续")), "当前连续达标：2 天    最长连续达标：2 天");
    EXPECT_EQ(t.ui.chartData(In("近30天")).goal, 1200);

    // Left open, the window follows the writing.
    t.type("四五");
    t.seconds(WritingRecord::kFlushSeconds);
    EXPECT_EQ(t.ui.text(In("今日")), "今天已写 5 字，2 分钟");
}

// Under every theme the window takes the theme's ground; its texts read on it (4.5:1) and the
// bars, the goal line and the calendar's strongest shade stand out from it (3:1).
TEST(WritingRecordWindow, FollowsEachThemeAndStaysReadable) {
    for (int theme = 0; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        RecordRun t;
        t.k.points = 1000;
        t.ui.setListIndex("按钮类型", theme);
        t.ui.fire({kMainWindow, "按钮类型", EventKind::ListChosen});
        t.ui.chooseMenu(kMenuRecord);
        const Colour ground = t.ui.windowBackground(kRecordWindow);
        EXPECT_EQ(ground, kThemes[theme].background);
        for (const char* label : {"今日", "目标标签", "连续", "累计", "近30天", "年历"}) {
            SCOPED_TRACE(label);
            EXPECT_GE(ContrastRatio(t.ui.textColourOf(In(label)), ground), 4.5);
        }
        const RecordColours c = RecordColoursOn(ground);
        EXPECT_EQ(c.ink, t.ui.textColourOf(In("近30天"))) << "the chart's labels in the ink";
        EXPECT_GE(ContrastRatio(c.ink, ground), 4.5);
        for (Colour mark : {c.bar, c.goal, c.shades.back()})
            EXPECT_GE(ContrastRatio(mark, ground), 3.0);
        // Each step toward the goal is a shade stronger than the one before.
        for (std::size_t i = 1; i < c.shades.size(); ++i)
            EXPECT_GT(ContrastRatio(c.shades[i], ground), ContrastRatio(c.shades[i - 1], ground));
        // Reopened after the theme changed, the window follows.
        t.ui.setListIndex("按钮类型", (theme + 1) % kThemeCount);
        t.ui.fire({kMainWindow, "按钮类型", EventKind::ListChosen});
        t.ui.chooseMenu(kMenuRecord);
        EXPECT_EQ(t.ui.windowBackground(kRecordWindow), t.ui.pickerColour("颜色"));
    }
}

TEST(WritingRecordWindow, ExportWritesTheCsvWhereTheWriterChose) {
    RecordRun t;
    SqliteWritingRecordStore seed(RecordFile(t.paths.run));
    ASSERT_TRUE(seed.addToDays({{"2016-01-30", 1500, 1200}}));
    t.ui.chooseMenu(kMenuRecord);
    t.ui.chooseNextFile(t.dir.file("out.csv"));
    t.ui.click(In("导出按钮"));
    EXPECT_EQ(Slurp(t.dir.file("out.csv")),
              reinterpret_cast<const char*>(u8"\uFEFF日期,字数,写作秒数,当日目标,达标\r\n"
                                            u8"2016-01-30,1500,1200,1000,是\r\n"));
    EXPECT_EQ(t.ui.dialogs().back().fileName, GbkToUtf8("写作记录.csv"));

    // A place that cannot be written is said, not taken for done.
    BlockWrites(t.dir.file("blocked.csv"));
    t.ui.chooseNextFile(t.dir.file("blocked.csv"));
    t.ui.answerNext(MessageAnswer::Ok);
    t.ui.click(In("导出按钮"));
    EXPECT_EQ(t.ui.messageTexts().back().rfind("导出失败：", 0), 0u);
}

}  // namespace
}  // namespace kalamo::test
