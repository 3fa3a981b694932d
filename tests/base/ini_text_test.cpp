/*
 * Drives IniText's static functions over in-memory text. Lookup and LookupVerbatim read one value
 * by section and key. Update returns the whole text with one key line changed or added, or nothing
 * when a name could not stay on one line. EscapeValue and UnescapeValue turn values a line cannot
 * hold into a ~hex: form and back. Most tests are case tables. The last ones feed random or
 * degenerate input and check that a value written with Update and EscapeValue reads back unchanged
 * through Lookup and UnescapeValue.
 */
#include "base/ini_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "base/gbk.h"
#include "support/test_kalamo.h"

namespace kalamo {
namespace {

using test::Slurp;
using test::Spit;
using test::TempDir;

// An expected empty string stands both for a missing section or key and for an empty value, since
// Lookup returns the same text for each.
TEST(IniLookup, FollowsTheProfileRules) {
    struct Case {
        const char* name;
        std::string content, section, key, expected;
    } cases[] = {
        {"found", "[s]\nk=v\n", "s", "k", "v"},
        {"missing section", "[s]\nk=v\n", "t", "k", ""},
        {"missing key", "[s]\nk=v\n", "s", "j", ""},
        {"key of another section", "[s]\nk=v\n[t]\nj=w\n", "s", "j", ""},
        {"key before any section", "k=v\n[s]\n", "s", "k", ""},
        {"CRLF file", "[s]\r\nk=v\r\nj=w\r\n", "s", "k", "v"},
        {"no final break", "[s]\nk=v", "s", "k", "v"},
        {"names ignore ASCII case", "[AbC]\nKeY=v\n", "abc", "kEy", "v"},
        {"blanks around names in the file", "  [ s ]  \n \t k \t =v\n", "s", "k", "v"},
        {"leading blanks of the argument", "[快捷设置]\n0=phrase\n", "\t快捷设置", " 0", "phrase"},
        {"blank key argument", "[s]\n=v\n", "s", " \t", ""},
        {"blank section argument", "[]\nk=v\n", "  ", "k", ""},
        {"value trimmed", "[s]\nk= \t v w \t\r\n", "s", "k", "v w"},
        // Only blanks and tabs go: an enciphered value may end in any other byte.
        {"control bytes around a value stay", "[s]\r\nk=\x06v\x0F\r\n", "s", "k", "\x06v\x0F"},
        {"blanks beyond them go", "[s]\nk= \x0B\x1F v\x0C\x7F\t \n", "s", "k",
         "\x0B\x1F v\x0C\x7F"},
        {"a CR before the CR LF stays", "[s]\r\nk=\xCF\r\r\n", "s", "k", "\xCF\r"},
        {"one pair of double quotes", "[s]\nk=\"  v  \"\n", "s", "k", "  v  "},
        {"one pair of single quotes", "[s]\nk='v'\n", "s", "k", "v"},
        {"only one pair goes", "[s]\nk=\"\"v\"\"\n", "s", "k", "\"v\""},
        {"unmatched quotes stay", "[s]\nk=\"v'\n", "s", "k", "\"v'"},
        {"a lone quote stays", "[s]\nk=\"\n", "s", "k", "\""},
        {"equals sign in the value", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"line without equals skipped", "[s]\nnoise\nk=v\n", "s", "k", "v"},
        {"first of duplicate sections", "[s]\na=1\n[s]\nb=2\n", "s", "b", ""},
        {"first of duplicate keys", "[s]\nk=1\nk=2\n", "s", "k", "1"},
        {"GBK names", "[软件设置]\n自动保存=真\n", "软件设置", "自动保存", "真"},
        // 0x81 0x41 and 0x81 0x61 are two different characters, not two cases of one.
        {"trail bytes are not folded", "[s]\n\x81\x41=v\n", "s", "\x81\x61", ""},
        {"header without closing bracket", "[s\nk=v\n", "s", "k", "v"},
    };
    // The content is GBK, so it is converted to UTF-8 only to make a failure message readable.
    for (const Case& c : cases) {
        EXPECT_EQ(IniText::Lookup(c.content, c.section, c.key), c.expected)
            << c.name << ": " << GbkToUtf8(c.content);
    }
}

// An enciphered value may end in a tab or a blank that belongs to it.
TEST(IniLookup, VerbatimKeepsTheValuesEnd) {
    // LookupVerbatim drops only the blanks and tabs before the value. The value's end, any quotes
    // and a ~hex: form all stay as stored.
    const struct {
        const char* name;
        std::string content, expected;
    } cases[] = {
        {"tab at the end", "[s]\r\nk=\xCF\t\r\n", "\xCF\t"},
        {"blank at the end, blanks before", "[s]\nk= \t\xCF \n", "\xCF "},
        {"quotes stay", "[s]\nk=\"v\"\n", "\"v\""},
        {"escaped form as stored", "[s]\nk=~hex:CF0A\n", "~hex:CF0A"},
        {"missing key", "[s]\nj=v\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniText::LookupVerbatim(c.content, "s", "k"), c.expected) << c.name;
    // A key argument that is only blanks trims to nothing and matches no line, not even one whose
    // key is empty.
    EXPECT_EQ(IniText::LookupVerbatim("[s]\n=v\n", "s", " "), "");
}

// A 100 KiB value comes back as exactly its first kMaxValueBytes bytes, a prefix and not an error.
TEST(IniLookup, ReturnsAtMostTheLimit) {
    std::string longValue(100 * 1024, 'x');
    EXPECT_EQ(IniText::Lookup("[s]\nk=" + longValue + "\n", "s", "k"),
              longValue.substr(0, IniText::kMaxValueBytes));
}

// On a matching key line, the text up to and including the equals sign is kept as written,
// including its case and blanks, and only the value is replaced. A new key goes after the
// section's last line before a blank line. New lines follow the file's CR LF or LF style. The
// value is cut at its first zero byte or line break.
TEST(IniUpdate, ChangesOnlyTheKeyLine) {
    struct Case {
        const char* name;
        std::string content, section, key, value, expected;
    } cases[] = {
        {"new file", "", "s", "k", "v", "[s]\nk=v\n"},
        {"replace keeps the rest byte for byte", "; note\r\n[s]\r\nK = old \r\nother=1\r\n", "s",
         "k", "new", "; note\r\n[s]\r\nK =new\r\nother=1\r\n"},
        {"new key joins its section before the blank line", "[a]\nx=1\n\n[b]\ny=2\n", "a", "z", "3",
         "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        {"new key after a last line without break", "[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        {"new section after a last line without break", "[a]\nx=1", "b", "y", "2",
         "[a]\nx=1\n[b]\ny=2\n"},
        {"new section follows CRLF", "[a]\r\nx=1\r\n", "b", "y", "2",
         "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        {"value written untrimmed", "", "s", "k", "  \"v\"  ", "[s]\nk=  \"v\"  \n"},
        {"value ends at its zero byte", "", "s", "k", std::string("ab\0cd", 5), "[s]\nk=ab\n"},
        {"value ends at a line break", "", "s", "k", "ab\r\n[x]\ny=1", "[s]\nk=ab\n"},
        {"argument names lose their blanks", "", " s ", " 0", "v", "[s]\n0=v\n"},
        {"first of duplicate sections", "[s]\na=1\n[s]\na=2\n", "S", "A", "9",
         "[s]\na=9\n[s]\na=2\n"},
        {"GBK key beside a look-alike", "[s]\n\x81\x61=1\n", "s", "\x81\x41", "2",
         "[s]\n\x81\x61=1\n\x81\x41=2\n"},
    };
    for (const Case& c : cases) {
        // Update yields nullopt for a refused name, so the optional is checked before it is
        // dereferenced.
        std::optional<std::string> out = IniText::Update(c.content, c.section, c.key, c.value);
        ASSERT_TRUE(out.has_value()) << c.name;
        EXPECT_EQ(*out, c.expected) << c.name;
    }
}

// An equals sign or a leading bracket in the key, a closing bracket in the section, a line break
// in either, and names that are blank or empty would change how the line parses, so each is
// refused.
TEST(IniUpdate, RefusesNamesThatWouldBreakTheLine) {
    const std::pair<std::string, std::string> bad[] = {
        {"s", "a=b"},  {"s", "[k"}, {"s", "a\nb"}, {"a]b", "k"},
        {"a\nb", "k"}, {"s", "  "}, {"", "k"},
    };
    // EXPECT_FALSE on the optional passes only when Update gave nullopt.
    for (const auto& [section, key] : bad)
        EXPECT_FALSE(IniText::Update("[s]\nk=1\n", section, key, "v")) << section << "/" << key;
}

// Whatever a file holds, a key written into it is read back, and nothing crashes.
TEST(IniUpdate, SurvivesGarbage) {
    // Fixed seeds make the random inputs the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string noise;
    for (int i = 0; i < 64 * 1024; ++i) noise.push_back(static_cast<char>(byte(random)));
    std::string brackets;
    // Indexing the five-character literal with i % 5 repeats brackets, equals signs and line
    // breaks 4000 times, giving many broken headers and key lines.
    for (int i = 0; i < 20000; ++i) brackets += "[s=\n]"[i % 5];
    // The four inputs are random bytes, the bracket pattern, one 100 KiB line with no break, and a
    // section followed by a 100 KiB line of equals signs.
    const std::string contents[] = {noise, brackets, std::string(100 * 1024, 'a'),
                                    "[s]\n" + std::string(100 * 1024, '=')};
    for (const std::string& content : contents) {
        // The result is discarded; only returning without a crash is checked.
        IniText::Lookup(content, "s", "k");
        std::optional<std::string> out = IniText::Update(content, "s", "k", "value");
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(IniText::Lookup(*out, "s", "k"), "value");
    }
}

// Written raw whenever the line gives it back, so other programs read it too.
TEST(IniEscape, ValuesThatSurviveALineStayAsTheyAre) {
    // None of these has a blank or tab at either end, a line break, a zero byte or a wrapping pair
    // of matching quotes, and none begins with ~hex:, so EscapeValue returns each unchanged.
    // Lookup trims only blanks and tabs, which is why control bytes at the ends stay raw.
    const std::string plain[] = {"",     "1234",      "真",       "a b",      "\"x",
                                 "x\"",  "~hex",      "#~hex:41", "\xCF\x0E", "\x06",
                                 "\x1F", "\x0Bx\x7F", "'a\"",     "\x01 \x1F"};
    for (const std::string& v : plain) EXPECT_EQ(IniText::EscapeValue(v), v) << GbkToUtf8(v);
    // The escaped form is ~hex: followed by two uppercase hex digits per byte, so a then tab gives
    // 61 and 09. A raw value that already begins with ~hex: is escaped as well, so it is never
    // read back as the escaped form of other bytes.
    const std::pair<std::string, std::string> escaped[] = {
        {" a", "~hex:2061"},
        {"a\t", "~hex:6109"},
        {"\xCF\r", "~hex:CF0D"},
        {"\xCF\n", "~hex:CF0A"},
        {"\"q\"", "~hex:227122"},
        {"'q'", "~hex:277127"},
        {std::string("a\0", 2), "~hex:6100"},
        {"~hex:41", "~hex:7E6865783A3431"},
    };
    for (const auto& [value, stored] : escaped) EXPECT_EQ(IniText::EscapeValue(value), stored);
}

// Each of these fails the form, by an empty or odd-length digit run, a non-hex or lowercase digit,
// a blank, or an uppercase marker. UnescapeValue then returns the text unchanged.
TEST(IniEscape, MalformedFormsReadAsRawText) {
    const std::string raw[] = {"~hex:", "~hex:4", "~hex:4G", "~hex:4a", "~hex: 41", "~HEX:41"};
    for (const std::string& v : raw) EXPECT_EQ(IniText::UnescapeValue(v), v) << v;
    // The expected string is built with an explicit length of 2 because the decoded bytes include
    // a zero.
    EXPECT_EQ(IniText::UnescapeValue("~hex:00FF"), std::string("\0\xFF", 2));
}

// Every single byte, every byte between others, and random blobs survive a real line.
TEST(IniEscape, AnyBytesSurviveALine) {
    std::vector<std::string> values;
    // Each byte value is tried alone, between two letters and doubled, which covers every kind of
    // byte at the ends and in the middle.
    for (int b = 0; b < 256; ++b) {
        std::string c(1, static_cast<char>(b));
        values.push_back(c);
        values.push_back("a" + c + "b");
        values.push_back(c + c);
    }
    std::mt19937 random(3);
    for (int i = 0; i < 500; ++i) {
        // Blobs are 0 to 39 random bytes, so the empty value is included too.
        std::string blob(random() % 40, '\0');
        for (char& c : blob) c = static_cast<char>(random());
        values.push_back(blob);
    }
    for (const std::string& v : values) {
        // Writing the escaped value through Update over an old value and reading it back proves
        // that Lookup's trimming and quote stripping never touch an escaped value.
        std::optional<std::string> file =
            IniText::Update("[s]\nk=old\n", "s", "k", IniText::EscapeValue(v));
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(IniText::UnescapeValue(IniText::Lookup(*file, "s", "k")), v)
            << GbkToUtf8(IniText::EscapeValue(v));
    }
}

}  // namespace
}  // namespace kalamo
