/*
 * Tests simplified and traditional character conversion on GBK text, against the OpenCC-backed
 * table and against a hand-made table with awkward answers. It then checks that the conversion
 * window refuses while the editor is disabled and otherwise converts the whole text. A last test
 * checks that missing tables or a missing library are reported, not announced as done. The
 * literals in these tests are GBK bytes and are turned into UTF-8 only for failure messages.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/gbk.h"
#include "platform/linux/opencc_character_variants.h"
#include "support/test_kalamo.h"
#include "tools/character_conversion.h"
#include "tools/conversion_window.h"

namespace kalamo::test {
namespace {

TEST(CharacterConversion, OpenCCCharactersBothWaysLengthKept) {
    OpenccCharacterVariants opencc;
    ASSERT_TRUE(opencc.available());
    struct Case {
        const char* simplified;
        const char* traditional;
    } cases[] = {{"汉", "漢"},     {"发", "發"},     {"后", "後"}, {"国", "國"},
                 {"电脑", "電腦"}, {"写书", "寫書"}, {"云", "雲"}, {"中文", "中文"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertCharacters(c.simplified, ScriptForm::Traditional, opencc), c.traditional)
            << GbkToUtf8(c.simplified);
        EXPECT_EQ(ConvertCharacters(c.traditional, ScriptForm::Simplified, opencc), c.simplified)
            << GbkToUtf8(c.traditional);
    }
    // Mixes ASCII, CRLF and full-width punctuation to check that everything except convertible
    // characters passes through unchanged.
    const std::string mixed = "Kalamo 7.3\r\n汉字 abc，电脑！\r\n";
    const std::string converted = ConvertCharacters(mixed, ScriptForm::Traditional, opencc);
    EXPECT_EQ(converted, "Kalamo 7.3\r\n漢字 abc，電腦！\r\n");
    // Each GBK Chinese character is two bytes and is replaced by another two-byte one, so the
    // length stays the same.
    EXPECT_EQ(converted.size(), mixed.size());
}

// A table whose answers do not fit: a form outside GBK, two characters, a stray byte.
class OddTable : public CharacterVariants {
  public:
    std::map<std::string, std::string> map;
    bool available() const override { return true; }
    std::string traditionalOf(const std::string& u) const override {
        auto it = map.find(u);
        // Characters with no entry get an empty answer.
        return it == map.end() ? std::string() : it->second;
    }
    // The same map answers both directions.
    std::string simplifiedOf(const std::string& u) const override { return traditionalOf(u); }
};

TEST(CharacterConversion, OnlyOneGbkCharacterForOneIsTaken) {
    OddTable table;
    table.map[GbkToUtf8("汉")] = "\xF0\xA0\x80\x80";  // U+20000, outside GBK
    table.map[GbkToUtf8("发")] = GbkToUtf8("發髮");
    table.map[GbkToUtf8("后")] = GbkToUtf8("後");
    // The first character stays because its answer lies outside GBK, and the second because its
    // answer is two characters. Only the third changes, and the stray 0xFF byte and the "a" pass
    // through. The literal is split so that "a" is not read as part of the \xFF escape.
    const std::string text =
        "汉发后\xFF"
        "a";
    EXPECT_EQ(ConvertCharacters(text, ScriptForm::Traditional, table),
              "汉发後\xFF"
              "a");
}

TEST(ConversionWindow, RefusedWhileWritingIsOffElseWholeText) {
    TestKalamo t;
    OpenccCharacterVariants opencc;
    ConversionWindow window(t.k, opencc);
    t.editor.setText("汉字");
    // A disabled editor means writing has not started: the text must stay as it is and only a
    // warning is shown.
    t.editor.setEnabled(false);
    window.OnToTraditionalClicked();
    EXPECT_EQ(t.editor.text(), "汉字");
    EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>{"可能还没有开始书写呢"});

    t.ui.clearMessages();
    t.editor.setEnabled(true);
    // The whole text is converted, however the selection is set.
    t.editor.setSelectionStart(2);  // a selection plays no part
    window.OnToTraditionalClicked();
    EXPECT_EQ(t.editor.text(), "漢字");
    window.OnToSimplifiedClicked();
    EXPECT_EQ(t.editor.text(), "汉字");
    // Each successful conversion shows its own done message.
    EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>(2, "完成"));
}

TEST(ConversionWindow, MissingTablesOrOpenCCAreSaidNotCalledDone) {
    TestKalamo t;
    // The first case points at a folder with no tables but the default library; the second keeps
    // the default tables but names a library that cannot be loaded.
    struct Case {
        std::string folder;
        std::string library;
    } cases[] = {
        {t.dir.path(), OpenccCharacterVariants::DefaultLibrary()},
        {OpenccCharacterVariants::DefaultFolder(), "libkalamo-no-such-opencc.so.1"},
    };
    for (const Case& c : cases) {
        OpenccCharacterVariants none(c.folder, c.library);
        ConversionWindow window(t.k, none);
        t.ui.clearMessages();
        t.editor.setEnabled(true);
        t.editor.setText("汉字");
        window.OnToTraditionalClicked();
        EXPECT_EQ(t.editor.text(), "汉字") << c.library;
        ASSERT_EQ(t.ui.messages().size(), 1u) << c.library;
        // Exactly one message appears, and it is not the done text.
        EXPECT_NE(t.ui.messages()[0].box.text, "完成") << c.library;
    }
}

}  // namespace
}  // namespace kalamo::test
