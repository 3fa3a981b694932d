/*
 * Tests the daily task board: each test builds a Board fixture with a fixed clock, writes stamps
 * into the settings, calls refresh on a TaskBoardController and checks the result. The controller
 * and its PointsLedger share the fixture's TestKalamo. One refresh must pay each finished task's
 * reward once and show the total in four places: the in-memory points, the ciphered points text,
 * the points label and the machine number "fen". Later tests check the order and texts of the list
 * box rows, and the title label and its colour, which follow the points.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "base/stamps.h"
#include "cipher/text_cipher.h"
#include "stats/points_ledger.h"
#include "stats/task_board_controller.h"
#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

// Saturday 30 January and Sunday 31 January 2016.
constexpr LocalDateTime kSaturday{2016, 1, 30, 10, 0, 0, 6};
// The last field is the weekday, 6 for Saturday and 0 for Sunday; the cases below pay more on
// Saturday, as 50 against 10 for the same opening stamp.
constexpr LocalDateTime kSunday{2016, 1, 31, 10, 0, 0, 0};

struct Board : TestKalamo {
    // Sunday is the default, so a fixture made without a day gets the Sunday rates.
    explicit Board(LocalDateTime now = kSunday) { clock.time = now; }
    void stamp(const std::string& key, const std::string& value, const char* section = "软件设置") {
        settings.writeSetting(section, key, value);
    }
    // Gives the day stamp of the fake clock. The cases swap "today" for it, so a stamp matches the
    // day refresh looks for, while "2016129" and "2016130" stand for other days.
    std::string today() const { return DayStamp(clock.time); }
    // Reads the stored points text, deciphers it with FixedPassPhrase and parses it; std::stoi
    // throws if the result is not a number, which fails the test.
    int stored() const {
        return std::stoi(TextCipher::decipher(settings.readPointsText(), FixedPassPhrase));
    }
    // Splits the list box text into rows at each CR LF. The extra CR LF at the end lets the loop
    // take the last row, so an empty list still yields one empty row.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        std::string text = ui.text("超级列表框1") + "\r\n";
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            out.push_back(text.substr(start, end - start));
        return out;
    }
    // The ledger is declared before the board because the board is built with it, and members are
    // built in declaration order.
    PointsLedger ledger{k};
    TaskBoardController board{k, ledger};
};

TEST(TaskBoard, RewardsArePaidOnceAtTheirRates) {
    struct Case {
        const char* name;
        LocalDateTime day;
        std::vector<std::pair<std::string, std::string>> stamps;  // key, value ("today")
        // The points expected after the first refresh; the same number must hold after the second
        // and third refreshes.
        int firstRefresh;
    };
    const Case cases[] = {
        {"opened today, Sunday", kSunday, {{"最后一次登录", "today"}}, 10},
        {"opened today, Saturday", kSaturday, {{"最后一次登录", "today"}}, 50},
        {"opened two days ago", kSunday, {{"最后一次登录", "2016129"}}, 0},
        {"already paid today", kSunday, {{"最后一次登录", "today"}, {"最后一登录", "today"}}, 0},
        {"paid yesterday, opened today",
         kSunday,
         {{"最后一次登录", "today"}, {"最后一登录", "2016130"}},
         10},
        {"1000 characters, not 8000", kSunday, {{"1000字", "today"}}, 10},
        {"8000 characters on a Saturday", kSaturday, {{"8000字", "today"}}, 75},
        {"newcomer on a Saturday", kSaturday, {{"新手2", "真"}}, 1},
        {"newcomer paid before", kSunday, {{"新手2", "真"}, {"新2", "真"}}, 0},
        {"newcomer mark not true", kSunday, {{"新手3", "假"}}, 0},
        {"hour of writing and a schedule", kSaturday, {{"60min", "today"}, {"time", "today"}}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board t(c.day);
        for (const auto& [key, value] : c.stamps)
            t.stamp(key, value == "today" ? t.today() : value);
        t.board.refresh();
        EXPECT_EQ(t.k.points, c.firstRefresh);
        EXPECT_EQ(t.stored(), c.firstRefresh);
        EXPECT_EQ(t.ui.text("积分显示"), "当前积分： " + std::to_string(c.firstRefresh));
        EXPECT_EQ(t.machine.numbers["fen"], unsigned(c.firstRefresh));
        // A second refresh on the same day must not pay the same task again.
        t.board.refresh();
        EXPECT_EQ(t.k.points, c.firstRefresh) << "a second refresh pays nothing";
        // On Sunday day 31 becomes 30 and on Saturday 30 becomes 29. The points must not drop, and
        // no task is paid twice.
        t.clock.time.day -= 1;  // the stamps are not of this day: the newcomer ones still count
        t.board.refresh();
        EXPECT_EQ(t.k.points, c.firstRefresh);
    }
}

// The payouts of tasks 9 and 15 have keys of their own; the done stamps stay.
TEST(TaskBoard, EveryTaskDonePaysItsKeyAndKeepsItsDoneStamp) {
    Board t(kSunday);
    const std::string today = t.today();
    for (const char* key : {"最后一次登录", "kmt使用", "录音", "1000字", "8000字", "20000字",
                            "100000字", "60min", "time"})
        t.stamp(key, today);
    t.stamp("最后一次日记", today, "日记");
    for (const char* key : {"新手2", "新手3", "新手4", "新手5", "新手6"}) t.stamp(key, "真");
    t.board.refresh();
    // All done tasks together pay 10*5 + 15*3 + 8*2 + 1 + 5 + 10*3 = 147 points.
    EXPECT_EQ(t.k.points, 10 * 5 + 15 * 3 + 8 * 2 + 1 + 5 + 10 * 3);
    for (const char* key : {"最后一登录", "kmt用", "录", "1000", "8000", "20000", "100000",
                            "60min领", "time领", "60min", "time"})
        EXPECT_EQ(t.ini("软件设置", key), today) << key;
    EXPECT_EQ(t.ini("日记", "最后一日记"), today);
    for (const char* key : {"新2", "新3", "新4", "新5", "新6"})
        EXPECT_EQ(t.ini("软件设置", key), "真");
    // Done, the rows read in table order, with their texts exactly as they are written.
    std::vector<std::string> rows = t.rows();
    // The row count is the same whether tasks are done or not; only a row's mark changes.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], "勤劳蜜蜂 每天打开一次Kalamo√完成 +10积分");
    EXPECT_EQ(rows[7], "写作魔鬼 每天新建文本并写10000字√完成 +15积分");
    EXPECT_EQ(rows[8], "写作强者 每天写字60分钟√完成 +8积分");
    EXPECT_EQ(rows[14], "井井有条 每天使用Kalamo的日程功能添加日程 +8积分");
}

TEST(TaskBoard, NothingDoneListsTheRowsInTheirOwnOrder) {
    Board t;
    t.board.refresh();
    const std::vector<std::string> heads = {"勤劳蜜蜂 每天打开一次Kalamo",
                                            "日记达人 每天写一篇日记",
                                            "日写千字 每天新建文本并写1000字",
                                            "日写万字 每天新建文本并写8000字",
                                            "写作狂人 每天新建文本并写20000字",
                                            "写作强者 每天写字60分钟",
                                            "写作魔鬼 每天新建文本并写100000字",
                                            "超级粉丝 支持kmt文件，使用软件打开一个kmt文件",
                                            "声音天使 使用录音功能记录下你最美的声音把",
                                            "井井有条 每天使用Kalamo的日程功能添加日程",
                                            "新手任务 体验一次大字体模式",
                                            "新手任务 成功使用K穿越功能传输文本一次",
                                            "新手任务 体验一次K日程",
                                            "新手任务 体验一次表达式运算",
                                            "新手任务 使用一次创建购物清单功能"};
    std::vector<std::string> rows = t.rows();
    ASSERT_EQ(rows.size(), heads.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], heads[i] + "×未完成 " + rows[i].substr(rows[i].rfind('+'))) << i;
    EXPECT_EQ(t.k.points, 0);
}

TEST(TaskBoard, TitleFollowsThePointsAndANegativeValueKeepsTheLabel) {
    const Colour kept = Rgb(1, 2, 3);
    struct Case {
        int points;
        const char* title;  // nullptr: the label keeps its text
        Colour colour;
    };
    const Case cases[] = {
        {99, "称号：积分菜鸟 Lv.1", kept},
        {100, "称号：积分新手 Lv.2", kept},
        {499, "称号：积分能手 Lv.4", kept},
        {500, "称号：积分达人 Lv.5", Rgb(0, 255, 0)},
        {9999, "称号：写作王者 Lv.10", Rgb(0, 255, 0)},
        {10000, "称号：至尊等级 写作帝王 Lv.11", Rgb(255, 0, 0)},
        {100000, "称号：至尊等级 银牌写手 Lv.20", Rgb(144, 0, 255)},
        {300000, "称号：至尊等级 金牌写手 Lv.24", Rgb(255, 0, 255)},
        {999999, "称号：至尊等级 金牌大师 Lv.27", Rgb(255, 0, 255)},
        {1000000, "称号：最高等级 最强王者 Lv.MAX", Rgb(255, 0, 255)},
        {2147483647, "称号：最高等级 最强王者 Lv.MAX", Rgb(255, 0, 255)},
        {-5, nullptr, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Board t;
        // The label is first given a known text and colour so that a refresh which leaves it alone
        // can be seen.
        t.ui.setText("称号显示", "before");
        t.ui.setTextColour("称号显示", kept);
        t.k.points = c.points;
        // The points are saved through the ledger, so refresh starts from saved and in-memory
        // values that agree.
        t.ledger.save();
        t.board.refresh();
        // The cases sit on both sides of each level edge (99/100, 499/500, 9999/10000,
        // 999999/1000000) and include INT_MAX. A negative value leaves both the text and the
        // colour as they were.
        EXPECT_EQ(t.ui.text("称号显示"), c.title ? c.title : "before");
        EXPECT_EQ(t.ui.textColour("称号显示"), c.colour);
    }
}

}  // namespace
}  // namespace kalamo::test
