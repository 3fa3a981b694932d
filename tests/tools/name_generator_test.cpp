/*
 * Tests the name tool: the counter-driven range draw, the surname picked from a counter, filling
 * the person and place boxes on open or on a redraw, the points gate, and copying a box to the
 * clipboard. ScriptedRandom stands in for the random source, so each counter value and each draw
 * can be fixed in advance. In builds the window-qualified control names that the fake UI is keyed
 * by.
 */
#include "tools/name_generator.h"

#include <gtest/gtest.h>

#include <deque>

#include "base/gbk.h"
#include "support/test_kalamo.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo::test {
namespace {

// Counter values and ordinary draws answered from scripts; past the script, counting on.
class ScriptedRandom : public RandomSource {
  public:
    // Consumed front first by cycleCounter; once empty, values step by 7919 from 12345, so
    // unscripted rounds still vary.
    std::deque<std::uint32_t> counters;
    std::deque<int> draws;
    std::uint32_t next = 12345;
    std::uint32_t cycleCounter() override {
        if (counters.empty()) return next += 7919;
        std::uint32_t v = counters.front();
        counters.pop_front();
        return v;
    }
    int uniform(int low, int high) override {
        // An unscripted draw answers the low bound; a scripted one must fall within low..high or
        // the test fails, though it is still returned.
        if (draws.empty()) return low;
        int v = draws.front();
        draws.pop_front();
        EXPECT_GE(v, low);
        EXPECT_LE(v, high);
        return v;
    }
};

// The smallest counter value that makes CycleCounterRandom(a, b) give c.
std::uint32_t CounterFor(int c, int a = 1, int b = 814) {
    // Searches counters upward from 0 and returns only on a hit, so c must lie in a..b or the loop
    // does not end.
    for (std::uint32_t v = 0;; ++v)
        if (NameGenerator::CycleCounterRandom(v, a, b) == c) return v;
}

std::string In(const char* control) {
    return std::string(kNameWindow) + "." + control;
}

TEST(CycleCounterRandom, Cases) {
    // Each expected value is a + (counter*23+7) mod (b-a+1) in 32-bit unsigned arithmetic: counter
    // 1 over 38..80 gives 30 mod 43 = 30, so 68; a one-value range gives that value and b < a must
    // give 0.
    struct Case {
        std::uint32_t counter;
        int a, b, expected;
    } cases[] = {
        {0, 1, 814, 1 + 7 % 814},
        {1, 38, 80, 38 + 30 % 43},
        {0xFFFFFFFFu, 0, 99, static_cast<int>((0xFFFFFFFFu * 23u + 7u) % 100u)},  // wraps
        {5, 3, 3, 3},
        {5, 4, 3, 0},  // b < a
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameGenerator::CycleCounterRandom(c.counter, c.a, c.b), c.expected) << c.counter;
}

TEST(Surname, OddIndexRule) {
    struct Case {
        int c;
        const char* surname;
    } cases[] = {{1, "赵"},   {2, "钱"},   {3, "钱"},  {813, "公"},
                 {814, "公"}, {812, "公"}, {811, "桓"}};
    // CounterFor's default range 1..814 matches the draw SurnameFor is expected to make; the cases
    // pin 2 and 3 to one surname and 812 to 814 to another, while 811 differs.
    for (const Case& c : cases)
        EXPECT_EQ(NameGenerator::SurnameFor(CounterFor(c.c)), c.surname) << c.c;
}

TEST(NameGenerator, PersonAndPlaceNamesAreBuiltFromTheDraws) {
    TestKalamo t;
    ScriptedRandom random;
    NameGenerator names(t.k, random);
    t.ui.setListIndex(In("组合框1"), 41);  // "里 "
    // Surname 公, then x = 80 and y = 38: the byte pair B0 DA.
    random.counters = {CounterFor(814), CounterFor(80, 38, 80), CounterFor(38, 38, 80)};
    random.draws = {1, 1};
    names.Open();
    EXPECT_EQ(t.ui.text(In("编辑框4")), "公\xB0\xDA");
    const std::string place = t.ui.text(In("编辑框5"));
    // The place name is a two-byte prefix followed by the three bytes of the chosen suffix, five
    // bytes in all.
    ASSERT_EQ(place.size(), 5u);
    EXPECT_EQ(place.substr(2), "里 ");

    // With the scripts used up, 200 redraws run on stepped counters; 38..80 spans 43 values, as
    // does 0xB0..0xDA, and every byte after the first two must stay in that span.
    for (int round = 0; round < 200; ++round) {
        names.DrawPersonName();
        const std::string name = t.ui.text(In("编辑框4"));
        ASSERT_TRUE(name.size() == 4 || name.size() == 6) << round;
        for (std::size_t i = 2; i < name.size(); ++i) {
            const unsigned char byte = static_cast<unsigned char>(name[i]);
            ASSERT_TRUE(byte >= 0xB0 && byte <= 0xDA) << round;
        }
    }
}

TEST(NameGenerator, NegativeBalanceIsRefusedZeroIsNot) {
    TestKalamo t;
    ScriptedRandom random;
    NameGenerator names(t.k, random);
    // A balance of -1 refuses both boxes, with one message each, and leaves the placeholder in
    // each; a balance of 0 passes.
    t.k.points = -1;
    names.Open();
    EXPECT_EQ(t.ui.messageTexts(),
              std::vector<std::string>(2, "您需要达到15积分才可以随机更换哦。"));
    EXPECT_EQ(t.ui.text(In("编辑框4")), "0积分开启本功能");
    EXPECT_EQ(t.ui.text(In("编辑框5")), "0积分开启本功能");

    t.ui.clearMessages();
    t.k.points = 0;
    names.DrawPersonName();
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_NE(t.ui.text(In("编辑框4")), "0积分开启本功能");
}

TEST(NameGenerator, CopiesWhatTheBoxHolds) {
    TestKalamo t;
    ScriptedRandom random;
    NameGenerator names(t.k, random);
    t.ui.setText(In("编辑框4"), "欧阳修");
    names.CopyPersonName();
    // An empty place box is still copied and still reported, so the clipboard ends empty and two
    // success messages show.
    t.ui.setText(In("编辑框5"), "");
    names.CopyPlaceName();
    EXPECT_EQ(t.ui.clipboardText(), "");
    EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>(2, "复制成功"));
    t.ui.setText(In("编辑框5"), "x");
    t.ui.setText(In("编辑框4"), "欧阳修");
    names.CopyPersonName();
    EXPECT_EQ(t.ui.clipboardText(), "欧阳修");
}

}  // namespace
}  // namespace kalamo::test
