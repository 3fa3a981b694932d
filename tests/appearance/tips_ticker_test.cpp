#include "appearance/tips_ticker.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "base/gbk.h"
#include "base/tips_text.h"
#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

class ScriptedRandom : public RandomSource {
  public:
    std::uint32_t cycleCounter() override { return 0; }
    int uniform(int low, int high) override {
        ranges.push_back({low, high});
        return next;
    }
    int next = 0;
    std::vector<std::pair<int, int>> ranges;
};

class FixedAccount : public AccountName {
  public:
    std::optional<std::string> name;
    std::optional<std::string> accountName() const override { return name; }
};

const char* const kFirstTips =
    "您还没有添加自定义信息，请到客户端所在目录找到自定义."
    "txt文件，文件内容为小提示的内容。一行一条";
const char* const kFirstUse =
    "您是第一次使用自定义小提示功能，请找到本软件所在文件夹的 自定义.txt 文件并修改";

struct Tips : TestKalamo {
    ScriptedRandom random;
    FixedAccount account;
    TipsTicker ticker{k, random, account};
    std::string file() const { return dir.file(GbkToUtf8("自定义.txt")); }
    std::string tip() const { return ui.statusText(2); }
};

TEST(TipsTicker, TheCreditLineNamesAnAccountThatFitsFiftyBytesWithItsEnd) {
    const struct {
        std::optional<std::string> account;
        std::string shown;
    } cases[] = {
        {std::string(49, 'a'), std::string(49, 'a')},
        {std::string(50, 'a'), ""},
        {std::string(80, 'a'), ""},
        {std::nullopt, ""},
        {GbkToUtf8("写作者"), "写作者"},  // a UTF-8 account name is shown in GBK
    };
    for (const auto& c : cases) {
        Tips t;
        t.account.name = c.account;
        t.ui.setListIndex("提示类型", 0);
        t.ticker.ShowTip();
        EXPECT_EQ(t.tip(), "本软件由" + c.shown + "与Copperleaf共同打造") << c.shown;
    }
}

// Every line of the file is a tip, each as likely as the others.
TEST(TipsTicker, CustomTipsAreTheLinesOfTheFileBetweenCrLfBreaks) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> tips;
    } cases[] = {
        {"final break", "甲\r\n乙\r\n丙\r\n", {"甲", "乙", "丙"}},
        {"empty line between two", "甲\r\n\r\n乙", {"甲", "", "乙"}},
        {"line feeds only", "甲\n乙\n丙\n", {"甲\n乙\n丙\n"}},
        {"one break alone", "\r\n", {""}},
        {"saved as UTF-8", GbkToUtf8("甲\r\n乙"), {"甲", "乙"}},
    };
    for (const auto& c : cases) {
        Tips t;
        t.ui.setListIndex("提示类型", 1);
        Spit(t.file(), c.bytes);
        const int count = static_cast<int>(c.tips.size());
        for (int i = 0; i < count; ++i) {
            t.random.next = i;
            t.ticker.ShowTip();
            EXPECT_EQ(t.tip(), "小提示：" + c.tips[i]) << c.name << " " << i;
            EXPECT_EQ(t.random.ranges.back(), std::make_pair(0, count - 1)) << c.name;
        }
        EXPECT_TRUE(t.ui.messages().empty()) << c.name;
    }
}

// A huge file is read only up to the bound: its last cut line is left out, or, when one line
// fills it, cut after its last whole character, whichever encoding the file is in.
TEST(TipsTicker, AHugeFileGivesTheTipsOfItsFirstPart) {
    const std::string bound(kTipsFileMaxBytes, 'x');
    std::string manyLines;
    while (manyLines.size() < 3 * kTipsFileMaxBytes) manyLines += "第一条\r\n";
    // 20 MB in one line, the bound falling inside a character.
    auto oneLine = [](const std::string& start) {
        std::string s = start;
        while (s.size() < 20u << 20) s += "甲";
        return s;
    };
    const std::string odd = oneLine("a"), even = oneLine("ab");
    const struct {
        const char* name;
        std::string bytes;
        std::string lastTip;
        std::size_t tips;
    } cases[] = {
        {"lines", manyLines, "第一条", kTipsFileMaxBytes / 8},
        {"one GBK line", odd, odd.substr(0, kTipsFileMaxBytes - 1), 1},
        {"one UTF-8 line", GbkToUtf8(even), even.substr(0, 2 + (kTipsFileMaxBytes - 2) / 3 * 2), 1},
        {"exactly the bound", bound, bound, 1},
    };
    for (const auto& c : cases) {
        Tips t;
        t.ui.setListIndex("提示类型", 1);
        Spit(t.file(), c.bytes);
        t.ticker.ShowTip();
        EXPECT_EQ(t.random.ranges.back(), std::make_pair(0, static_cast<int>(c.tips) - 1))
            << c.name;
        t.random.next = static_cast<int>(c.tips) - 1;
        t.ticker.ShowTip();
        EXPECT_EQ(t.tip(), "小提示：" + c.lastTip) << c.name;
    }
}

TEST(TipsTicker, AnEmptyFileOrAnUnknownKindLeavesTheLineAsItIs) {
    Tips t;
    Spit(t.file(), "");
    for (int kind : {1, 2, -1}) {
        t.ui.setStatusText(2, "旧");
        t.ui.setListIndex("提示类型", kind);
        t.ticker.ShowTip();
        EXPECT_EQ(t.tip(), "旧") << kind;
    }
    EXPECT_TRUE(t.random.ranges.empty());
}

// A missing file is made with its first text and said once; deleted, it comes back with the
// message again. Edits show at the next tick.
TEST(TipsTicker, AMissingFileIsCreatedOnceWithItsMessage) {
    Tips t;
    t.ui.setListIndex("提示类型", 1);
    t.ticker.ShowTip();
    EXPECT_EQ(Slurp(t.file()), kFirstTips);
    EXPECT_EQ(t.tip(), std::string("小提示：") + kFirstTips);
    t.ticker.ShowTip();
    EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>{kFirstUse});
    EXPECT_EQ(t.ui.messages().front().box.caption, "Kalamo");

    Spit(t.file(), "新的一条");
    t.ticker.ShowTip();
    EXPECT_EQ(t.tip(), "小提示：新的一条");

    std::filesystem::remove(t.file());
    t.ticker.ShowTip();
    EXPECT_EQ(Slurp(t.file()), kFirstTips);
    EXPECT_EQ(t.ui.messageTexts(), (std::vector<std::string>{kFirstUse, kFirstUse}));
}

// A file that cannot be made is said once, truthfully, instead of every 7.5 seconds.
TEST(TipsTicker, AFileThatCannotBeCreatedIsSaidOnce) {
    Tips t;
    t.paths.run = t.dir.file("gone");
    t.ui.setListIndex("提示类型", 1);
    t.ui.setStatusText(2, "旧");
    for (int i = 0; i < 3; ++i) t.ticker.ShowTip();
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(t.ui.messageTexts().front().rfind("无法创建自定义小提示文件", 0), 0u);
    EXPECT_EQ(t.tip(), "旧");
}

}  // namespace
}  // namespace kalamo::test
