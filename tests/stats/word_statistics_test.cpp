/*
 * Tests WordStatistics on GBK/GB18030 byte text. A hand-traced table covers each measure. A
 * Reference class recounts the same text by decoding it unit by unit, and its numbers are compared
 * with random mixes of pieces. CarriedCounts, which keeps counts across edits, must give the same
 * WordStatistics as a count of the whole text after each random edit. The fixed seeds make any
 * failing text repeat.
 */
#include "stats/word_statistics.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/gbk.h"
#include "stats/carried_counts.h"

namespace kalamo {
namespace {

// chinese is a string because the count can end in a half, as "0.5" for a lone tab.
struct CountCase {
    const char* what;
    std::string text;
    std::int64_t symbols;
    std::string chinese;
    std::int64_t letters, digits, paragraphs, characters, taskCount;
};

// Traced for the first case, "ab，12\r\n汉字". For symbols, the two-byte comma plus CR and LF make 4
// bytes, halved to 2. For chinese, CR LF is dropped, and the comma's 2 bytes plus the two
// characters' 4 bytes make 6, halved to "3".
TEST(WordStatistics, CountsEveryMeasureByItsOwnRule) {
    const CountCase cases[] = {
        {"letters, comma, digits, CR LF, two Chinese", "ab，12\r\n汉字", 2, "3", 2, 2, 2, 5, 6},
        {"a tab is half a Chinese character", "a\tb", 0, "0.5", 2, 0, 1, 1, 1},
        {"a last CR LF adds no paragraph", "汉\r\n字\r\n", 2, "2", 0, 0, 2, 2, 4},
        {"upper case is neither symbol nor Chinese", "ABC", 0, "0", 3, 0, 1, 1, 1},
        {"empty", "", 0, "0", 0, 0, 0, 0, 0},
        {"spaces count as symbols, not as characters", "汉 字  a", 1, "2", 1, 0, 1, 2, 2},
        {"CR CR LF LF: one pair goes, CR LF stays", "\r\r\n\n", 2, "1", 0, 0, 2, 1, 2},
        {"a space between CR and LF keeps both", "\r \n", 1, "1", 0, 0, 1, 1, 1},
        {"full-width letters are symbols", "ＡＢ", 2, "2", 0, 0, 1, 2, 2},
        {"a trail byte that looks like a letter", "\x81\x41", 0, "1", 0, 0, 1, 1, 1},
        {"both ends of the range are Chinese", "\xD2\xBB\xFD\x9B", 0, "2", 0, 0, 1, 2, 2},
        {"ideographs outside the range are symbols", "\xA9\x96\xFD\x9C", 2, "2", 0, 0, 1, 2, 2},
        {"a four-byte character weighs two", "\x81\x30\x81\x30", 2, "2", 0, 0, 1, 2, 2},
        {"stray bytes weigh half",
         "\x80"
         "a\xFF",
         1, "1", 1, 0, 1, 1, 1},
        {"a removed space joins nothing", "\x81 \x41", 1, "0.5", 1, 0, 1, 1, 1},
        {"a lead byte at the end", "汉\x81", 0, "1.5", 0, 0, 1, 1, 1},
        {"DEL is a symbol but not Chinese", "\x7F\x7F", 1, "0", 0, 0, 1, 1, 1},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WordStatistics s(c.text);
        EXPECT_EQ(s.symbols(), c.symbols);
        EXPECT_EQ(s.chinese(), c.chinese);
        EXPECT_EQ(s.letters(), c.letters);
        EXPECT_EQ(s.digits(), c.digits);
        EXPECT_EQ(s.paragraphs(), c.paragraphs);
        EXPECT_EQ(s.characters(), c.characters);
        EXPECT_EQ(s.taskCount(), c.taskCount);
    }
}

TEST(WordStatistics, StatusAndDetailTexts) {
    const WordStatistics s("ab，12\r\n汉字");
    EXPECT_EQ(s.statusText(), "当前字数：  5");
    EXPECT_EQ(s.detailText(),
              "字数统计\r\n汉字数量：3\r\n英文数量：2\r\n符号数量：2\r\n数字数量：2\r\n段落数："
              "2\r\n当前字数：  5");
}

// The measures taken the long way: remove, decode each character, classify it.
struct Reference {
    // The symbol and Chinese measures are kept in bytes and halved only at the comparison, so an
    // odd byte shows up as a dropped half or as ".5".
    std::int64_t symbolBytes = 0, chineseBytes = 0, letters = 0, digits = 0;

    static bool IsHan(std::string_view unit) {
        // A unit counts as Han only if it decodes to a single UTF-16 unit between 0x4E00 and
        // 0x9FA5.
        const std::u16string u = Gb18030ToUtf16Units(unit, u'\n');
        return u.size() == 1 && u[0] >= 0x4E00 && u[0] <= 0x9FA5;
    }
    template <class Visit>
    static void EachUnit(const std::string& text, Visit visit) {
        for (std::size_t pos = 0; pos < text.size();) {
            // Bytes below 0x80 are one unit each; any other byte takes the length GbkUnitAt
            // reports for the unit starting there.
            const std::size_t n =
                static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : GbkUnitAt(text, pos).bytes;
            visit(std::string_view(text).substr(pos, n));
            pos += n;
        }
    }
    explicit Reference(const std::string& text) {
        // Pass one: ASCII digits, then ASCII letters; a multi-byte Han unit adds nothing. Every
        // other unit adds its byte count to symbols, so a two-byte comma weighs one symbol, and a
        // space or CR weighs half.
        EachUnit(text, [&](std::string_view u) {
            const auto b = static_cast<unsigned char>(u[0]);
            if (u.size() == 1 && b >= '0' && b <= '9')
                ++digits;
            else if (u.size() == 1 && b < 0x80 && std::isalpha(b))
                ++letters;
            else if (u.size() > 1 && IsHan(u)) {
            } else
                symbolBytes += static_cast<std::int64_t>(u.size());
        });
        std::string stripped;
        // CR LF pairs are removed in one left-to-right scan. So "\r\r\n\n" loses only its middle
        // pair, and the CR and LF left over still count: 2 bytes, chinese "1".
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            else
                stripped += text[i];
        }
        // Spaces go after CR LF pairs are removed, so "\r \n" keeps both bytes and gives "1".
        std::erase(stripped, ' ');
        EachUnit(stripped, [&](std::string_view u) {
            const auto b = static_cast<unsigned char>(u[0]);
            // Pass two counts the bytes of each unit that starts with a control byte or a
            // non-ASCII byte.
            if (b < 0x20 || b >= 0x80) chineseBytes += static_cast<std::int64_t>(u.size());
        });
    }
};

// No lone lead byte: removing a space next to one would join bytes the long way.
const std::string kPieces[] = {"汉",
                               "字",
                               "，",
                               "　",
                               "a",
                               "Z",
                               "7",
                               " ",
                               "\r",
                               "\n",
                               "\r\n",
                               "\t",
                               "\x7F",
                               "\x80",
                               "\xFF",
                               "\x81\x41",
                               "\xFD\x9C",
                               "\xA9\x96",
                               "\x81\x30\x81\x30",
                               "\x94\x39\xFC\x38",
                               "ＡＢ"};

TEST(WordStatistics, OnePassAgreesWithTheLongWayOnMixedTexts) {
    std::mt19937 random(20261211);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        // The length runs from 0 to 39 pieces, so every fortieth round checks the empty text.
        for (int i = round % 40; i > 0; --i) text += kPieces[pick(random)];
        SCOPED_TRACE(text);
        const WordStatistics s(text);
        const Reference r(text);
        EXPECT_EQ(s.symbols(), r.symbolBytes / 2);
        EXPECT_EQ(s.chinese(),
                  std::to_string(r.chineseBytes / 2) + (r.chineseBytes % 2 ? ".5" : ""));
        EXPECT_EQ(s.letters(), r.letters);
        EXPECT_EQ(s.digits(), r.digits);
    }
}

// Counting only the lines an edit touched must give what a count of the whole text gives,
// after every edit of a long run: edits that cut characters, split or join CR LF, touch
// either end, take away whole runs of lines, replace everything or nothing, with runs of a
// few bytes (many of them, each edit near several) and of the program's size.
TEST(CarriedCounts, CountsCarriedAcrossEditsEqualAWholeCount) {
    std::mt19937 random(20261213);
    const auto below = [&random](std::size_t n) {
        // The bound is inclusive: below(n) can return n itself.
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    const auto pieces = [&](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += kPieces[below(std::size(kPieces) - 1)];
        return text;
    };
    for (const std::size_t runBytes : {std::size_t{5}, std::size_t{64}, CarriedCounts::kRunBytes}) {
        for (int round = 0; round < 60; ++round) {
            std::string text = pieces(below(60));
            // Every fourth round adds over 9000 bytes of one repeated byte, 'a' or, on rounds that
            // are multiples of 8, newlines. Rounds with remainder 1 get 2000 pieces in front.
            if (round % 4 == 0) text += std::string(9000 + below(100), round % 8 ? 'a' : '\n');
            if (round % 4 == 1) text = pieces(2000) + text;
            // One CarriedCounts object serves a whole round, so each count after an edit follows
            // the counts taken before it.
            CarriedCounts counts(runBytes);
            ASSERT_EQ(counts.count(text), WordStatistics(text));
            for (int edit = 0; edit < 40; ++edit) {
                // Because the bound is inclusive, an edit can land at the very end of the text.
                const std::size_t at = below(text.size());
                const std::size_t cut =
                    below(std::min<std::size_t>(text.size() - at, edit % 7 == 3 ? 3000 : 6));
                // One edit in three inserts a single byte from 0 to 255, which may be a lone lead
                // byte or NUL; the others insert zero to two pieces.
                std::string added = below(3) == 0 ? std::string(1, static_cast<char>(below(255)))
                                                  : pieces(below(3));
                if (edit == 17) added = pieces(5);
                // Edit 17 replaces the whole text with five pieces; edit 29 changes nothing, so
                // the same text is counted twice in a row.
                if (edit != 29)
                    text.replace(edit == 17 ? 0 : at, edit == 17 ? text.size() : cut, added);
                SCOPED_TRACE(::testing::Message()
                             << "runs of " << runBytes << ", round " << round << ", edit " << edit);
                ASSERT_EQ(counts.count(text), WordStatistics(text));
            }
        }
    }
}

}  // namespace
}  // namespace kalamo
