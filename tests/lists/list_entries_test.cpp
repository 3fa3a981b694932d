/*
 * Checks the pure helpers behind the schedule and shopping windows: building entry lines, reading
 * and writing the date box text, reading a decimal from typed text, printing a price, and summing
 * the prices in a text in fen. Strings are GBK bytes, turned to UTF-8 only for failure messages.
 */
#include "lists/list_entries.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/gbk.h"

namespace kalamo::test {
namespace {

// Empty hour or minute become *, anything else is copied unchecked, and newLine puts a line break
// in front; only the date of feb3 appears, unpadded.
TEST(ListEntries, ScheduleEntryPiecesTickedAndNot) {
    const LocalDateTime feb3{2016, 2, 3, 17, 45, 0, 3};
    const struct {
        const char *hour, *minute, *content;
        bool newLine;
        const char* expected;
    } cases[] = {
        {"9", "30", "交稿", true, "\r\n[2016年2月3日 9时30分]### 交稿"},
        {"", "", "交稿", false, "[2016年2月3日 *时*分]### 交稿"},
        {"09", "", "", false, "[2016年2月3日 09时*分]### "},
        {"二十五", "7x", "a b", true, "\r\n[2016年2月3日 二十五时7x分]### a b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleEntry(feb3, c.hour, c.minute, c.content, c.newLine), c.expected)
            << c.expected;
    EXPECT_EQ(ScheduleEntry({2016, 12, 5}, "1", "2", "", false), "[2016年12月5日 1时2分]### ");
}

// The box holds YYYY-MM-DD, optionally followed by a time; month 13, an empty text and a
// five-digit year give no date.
TEST(ListEntries, DateBoxTextDropsTheTimeAndRefusesNonsense) {
    const struct {
        const char* text;
        int year, month, day;  // 0: no date
    } cases[] = {
        {"2016-02-03", 2016, 2, 3}, {"2016-02-03T09:30:00", 2016, 2, 3},
        {"2016-13-03", 0, 0, 0},    {"", 0, 0, 0},
        {"20160-1-1", 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::optional<LocalDateTime> d = DateOfDateBox(c.text);
        ASSERT_EQ(d.has_value(), c.year != 0) << c.text;
        if (!d) continue;
        EXPECT_EQ(d->year, c.year);
        EXPECT_EQ(d->month, c.month);
        EXPECT_EQ(d->day, c.day);
    }
    EXPECT_EQ(DateBoxText({2016, 1, 5}), "2016-01-05");
    // A three-digit year survives the round trip.
    EXPECT_EQ(DateOfDateBox(DateBoxText({987, 11, 30}))->year, 987);
}

// Full-width digits, point and signs count; leading blanks are skipped and the first non-number
// ends the read, so "1,5" is 1 and "1e" is 1. Out-of-range values, inf, nan and hex give 0.
TEST(ListEntries, ReadsTheLeadingDecimalLikeThePriceBoxesDo) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3.5", 3.5},    {"３.５", 3.5}, {"-３", -3},  {"  2个", 2},   {"+.5", 0.5},
        {"1e3元", 1000}, {"1e", 1},      {"5.", 5},    {"abc", 0},     {"", 0},
        {"-", 0},        {".", 0},       {"1e400", 0}, {"-1e400", 0},  {"inf", 0},
        {"nan", 0},      {"0x10", 0},    {"1,5", 1},   {"２e２", 200}, {"\t7", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.value) << c.text;
}

// Thirteen significant digits hide float noise: 0.1 * 3 prints 0.3, 1/3 thirteen 3s. Very large or
// small values take the exponent form; -0 and infinity print 0.
TEST(ListEntries, PriceWithThirteenSignificantDigits) {
    const struct {
        double price;
        const char* text;
    } cases[] = {
        {0.1 * 3, "0.3"},
        {2 * 1.5, "3"},
        {3.5 * 2, "7"},
        {1e15, "1e+15"},
        {1.0 / 3, "0.3333333333333"},
        {123456789012.5, "123456789012.5"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(PriceText(c.price), c.text) << c.text;
}

// With newLine the entry starts with a line break and has no trailing blank; without, it ends with
// one. The total line never has it: 500 fen print as 5, -1200 as -12.
TEST(ListEntries, ItemAndTotalLinesDifferInTheirTrailingBlank) {
    EXPECT_EQ(ShoppingItemEntry("苹果", "2", "7", true),
              "\r\n[购物清单 #商品名称： 苹果   #商品数量： 2   #预计价格： 7元]###");
    EXPECT_EQ(ShoppingItemEntry("神秘物品", "1", "0", false),
              "[购物清单 #商品名称： 神秘物品   #商品数量： 1   #预计价格： 0元]### ");
    EXPECT_EQ(ShoppingTotalLine(500, true), "\r\n[购物清单 #预计总计： 5元]###");
    EXPECT_EQ(ShoppingTotalLine(-1200, false), "[购物清单 #预计总计： -12元]###");
}

// The total is written as prices are: no trailing zeros, no point for whole yuan.
TEST(ListEntries, TotalLineWritesFen) {
    const struct {
        std::int64_t fen;
        const char* total;
    } cases[] = {{1351, "13.51"},
                 {1350, "13.5"},
                 {1300, "13"},
                 {1, "0.01"},
                 {-5, "-0.05"},
                 {0, "0"},
                 {300000000000, "3000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShoppingTotalLine(c.fen, false),
                  std::string("[购物清单 #预计总计： ") + c.total + "元]###")
            << c.total;
}

// Only the first price of a line counts, and only when a 元 comes later on that line; each price
// rounds to the fen, so 0.333 twice is 33 + 33 = 66. Total lines hold no price.
TEST(ListEntries, TotalCountsTheFirstPriceOfEachLineToTheFen) {
    auto item = [](const char* price, bool newLine) {
        return ShoppingItemEntry("x", "1", price, newLine);
    };
    // 9e18 yuan is past the int64 range in fen, so two of them expect the sum held at its maximum.
    const std::string big = item("9e18", true);
    const struct {
        std::string text;
        std::int64_t fen;
    } cases[] = {
        {item("7", false) + item("2.5", true) + item("0.51", true) + item("3.5", true), 1351},
        {item("0.1", false) + item("0.1", true) + item("0.1", true), 30},  // not 0.30000000004
        {item("2.5", false) + item("3.5", true), 600},
        {item("2.5", false) + item("3.5", false), 250},  // one line: its first item only
        {item("7", false) + ShoppingTotalLine(700, true) + item("1", true), 800},
        {"#预计价格：  -3.9元\r\n#预计价格：4", -390},  // no 元 on the second line
        {"#预计价格：1e400元\r\n#预计价格：元", 0},
        {"手写 #预计价格：１２．５元 再 #预计价格：100元", 1250},
        {item("0.333", false) + item("0.333", true), 66},  // each price to the nearest fen
        {big + big, std::numeric_limits<std::int64_t>::max()},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SumShoppingFen(c.text), c.fen) << GbkToUtf8(c.text);
    // Three billion: past the 32-bit range, summed in 64 bits.
    EXPECT_EQ(SumShoppingFen(item("1500000000", false) + item("1500000000", true)), 300000000000LL);
}

// GBK bytes D4 AA are "元"; here they are the tail of one character and the head of the
// next, which is no 元 at all.
TEST(ListEntries, TotalNeverMatchesAcrossCharacters) {
    const std::string straddling = "\xB0\xD4\xAA\xA1";  // two characters: B0D4, AAA1
    // Followed only by the straddling pair, 5 counts nothing; with a real 元 later on the line it
    // counts as 500 fen.
    EXPECT_EQ(SumShoppingFen("#预计价格：5" + straddling), 0);
    EXPECT_EQ(SumShoppingFen("#预计价格：5 " + straddling + "元"), 500);
}

}  // namespace
}  // namespace kalamo::test
