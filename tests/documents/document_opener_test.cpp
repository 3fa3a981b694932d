/*
 * Exercises DocumentOpener against a TestKalamo fake, with WritingModes and DocumentSaver built on
 * the same parts so that opening and later saving share one writing state. Files arrive through
 * the file dialog, a direct path or a drop, and the extension picks the route: txt and kmt start
 * writing, docx goes through Word import, and wav goes to the player. Each test checks the editor
 * text, the chapter title control, the writing flags and the messages shown. A refused or
 * unreadable file must leave all of these as they were.
 */
#include "documents/document_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/gbk.h"
#include "support/test_kalamo.h"
#include "writing/document_saver.h"
#include "writing/writing_modes.h"

namespace kalamo::test {
namespace {

// Members are built in declaration order, so t exists before the modes, opener and saver take
// references into it.
struct OpeningSession {
    TestKalamo t;
    WritingModes modes{t.k, t.parts, t.parts};
    DocumentOpener opener{t.k, modes, t.parts, t.parts};
    DocumentSaver saver{t.k, modes, t.parts};

    std::string make(const std::string& name, const std::string& bytes) {
        // Names are written in the source's GBK and converted to UTF-8 to form the file system
        // path.
        const std::string path = t.dir.file(GbkToUtf8(name));
        Spit(path, bytes);
        return path;
    }
};

struct Opening : ::testing::Test, OpeningSession {};

TEST_F(Opening, TheDialogOffersEveryKindAndCancelChangesNothing) {
    t.ui.chooseNextFile(std::nullopt);
    // An empty path opens the dialog; with the choice cancelled, writing stays off and no file
    // counts as opened.
    opener.OpenDocument({});
    ASSERT_EQ(t.ui.dialogs().size(), 1u);
    const FileDialogSpec& d = t.ui.dialogs()[0];
    ASSERT_EQ(d.filters.size(), 6u);
    EXPECT_EQ(d.filters[0].description, "所有支持的文件类型");
    EXPECT_EQ(d.filters[0].pattern, "*.txt;*.kmt;*.wav;*.doc;*.docx");
    EXPECT_EQ(d.filters[4].description, "\r\nWord 2007文档（*.docx）");
    EXPECT_EQ(d.filters[5].pattern, "*.wav");
    EXPECT_EQ(d.selectedFilter, 0);
    EXPECT_EQ(d.initialFolder, t.paths.run);
    EXPECT_FALSE(t.k.writing.on);
    EXPECT_FALSE(t.k.writing.openedFromFile);

    t.ui.chooseNextFile(std::nullopt);
    // Passing kWaveFiles preselects the wave filter instead of filter 0.
    opener.OpenDocument({}, DocumentOpener::kWaveFiles);
    const FileDialogSpec& wave = t.ui.dialogs().back();
    EXPECT_EQ(wave.filters[static_cast<std::size_t>(wave.selectedFilter)].pattern, "*.wav");
}

TEST_F(Opening, ATextFileStartsWritingUnderItsTitle) {
    // The title is the name up to its first dot, so the middle part goes along with the extension.
    t.ui.chooseNextFile(make("第三章.初稿.txt", "正文\n"));
    opener.OpenDocument({});
    EXPECT_TRUE(t.k.writing.on);
    EXPECT_EQ(t.ui.text("章节名称"), "第三章");
    EXPECT_EQ(t.ui.text("开始书写按钮"), "立刻保存");
    // The editor shows CRLF while the file's own LF is recorded in the document format.
    EXPECT_EQ(t.editor.text(), "正文\r\n");
    EXPECT_EQ(t.k.writing.documentFormat.lineEnd, LineEnd::Lf);
    EXPECT_EQ(t.k.writing.currentDocumentPath, t.dir.file(GbkToUtf8("第三章.初稿.txt")));
    EXPECT_TRUE(t.k.writing.openedFromFile);
    EXPECT_TRUE(t.editor.alignedLeft());
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST_F(Opening, AnEmptyFileAndRandomBytesOpenWithoutTrouble) {
    opener.OpenDocument(make("empty.txt", ""));
    EXPECT_TRUE(t.k.writing.on);
    EXPECT_EQ(t.editor.text(), "");
    modes.EndWriting();

    std::string noise;
    // 7919 is odd, so each run of 256 indices hits every byte value once and the decipher sees all
    // of them.
    for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 256));
    opener.OpenDocument(make("noise.kmt", noise));
    EXPECT_TRUE(t.k.writing.on);
    // With no password set, the kmt is deciphered with an empty one and whatever that yields is
    // shown.
    EXPECT_EQ(t.editor.text(), t.parts.decipher(noise, ""));
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST_F(Opening, ANameWithNothingBeforeTheDotGetsATemporaryTitle) {
    opener.OpenDocument(make(".txt", "x"));
    // rfind at position 0 only tests for the prefix of the temporary title.
    EXPECT_EQ(t.ui.text("章节名称").rfind("临时文本： 产生于", 0), 0u);
    EXPECT_EQ(t.editor.text(), "x");
    EXPECT_EQ(t.k.writing.mode, WritingMode::TemporaryText);
}

// Extensions are compared byte for byte; a .wav goes to the player whatever the writing state.
TEST_F(Opening, OnlyTheKnownExtensionsOpen) {
    // Upper-case TXT, a longer kmt extension, no extension and an unknown one are all ignored
    // without a message.
    for (const char* name : {"notes.TXT", "a.kmtx", "archive", "x.rtf"}) {
        opener.OpenDocument(make(name, "x"));
        EXPECT_FALSE(t.k.writing.on) << name;
    }
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_TRUE(t.parts.calls.empty());

    modes.StartTemporaryText();
    const std::string before = t.editor.text();
    const std::string wav = make("a.wav", "RIFF");
    opener.OpenDocument(wav);
    EXPECT_TRUE(t.parts.called("openPlayer " + wav));
    EXPECT_EQ(t.editor.text(), before);
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST_F(Opening, NothingOpensOverWritingThatIsOn) {
    modes.StartTemporaryText();
    const std::string before = t.editor.text();
    for (const char* name : {"a.txt", "b.kmt"}) {
        opener.OpenDocument(make(name, "x"));
        EXPECT_EQ(t.ui.messageTexts().back(), "欲打开新文件请新建新窗口或保存/清空本篇文章");
    }
    opener.OnFilesDropped({make("c.zip", "x")});
    // Two refusals from the opens and one from the drop make three messages.
    EXPECT_EQ(t.ui.messages().size(), 3u) << "any dropped file is refused while writing";
    EXPECT_EQ(t.editor.text(), before);
    EXPECT_TRUE(t.k.writing.currentDocumentPath.empty());
}

TEST_F(Opening, WhatCannotBeReadIsSaidAndStartsNothing) {
    // A directory named like a text file fails to read just as a missing file does.
    mkdir(t.dir.file("folder.txt").c_str(), 0755);
    for (const std::string& path : {t.dir.file("folder.txt"), t.dir.file("gone.txt")}) {
        opener.OpenDocument(path);
        EXPECT_FALSE(t.k.writing.on) << path;
        EXPECT_EQ(t.ui.messageTexts().back().rfind("无法读取文件：", 0), 0u);
    }
}

// What a document is comes from how it was opened, not from pieces of its path: each of these
// is a plain text and "是" writes it over itself.
TEST(OpeningAndSaving, APlainTextIsSavedOverItselfWhateverItsPathHolds) {
    // Each name carries doc, kmt or dotted-folder pieces in its path; a fresh session per name
    // keeps writing state from carrying over.
    for (const char* name : {"x.docx.txt", "notes.kmt.txt", ".docker/notes.txt", ".kmt/a.txt"}) {
        SCOPED_TRACE(name);
        OpeningSession f;
        mkdir(f.t.dir.file(".docker").c_str(), 0755);
        mkdir(f.t.dir.file(".kmt").c_str(), 0755);
        const std::string path = f.make(name, "旧文");
        f.opener.OpenDocument(path);
        ASSERT_TRUE(f.t.k.writing.on);
        f.t.editor.setSelectionStart(f.t.editor.textLength());
        f.t.editor.replaceSelection("新");
        f.t.ui.answerNext(MessageAnswer::Yes);
        EXPECT_TRUE(f.saver.StopAndSave());
        EXPECT_EQ(Slurp(path), "旧文新");
        // The save wrote the file itself, not a sibling with ".txt" added.
        EXPECT_FALSE(f.t.files.exists(path + ".txt"));
        EXPECT_FALSE(f.t.parts.called("askDocumentPassword"));
    }
}

TEST_F(Opening, AnEncipheredDocumentAsksItsPasswordAndStampsTheTask) {
    t.parts.passwordToSet = "pw";
    const std::string path = make("秘.kmt", t.parts.encipher("第一行\r\n秘密", "pw"));
    t.parts.calls.clear();
    opener.OnFilesDropped({path});
    EXPECT_EQ(t.parts.calls, (std::vector<std::string>{"askDocumentPassword", "decipherDocument"}));
    EXPECT_EQ(t.editor.text(), "第一行\r\n秘密");
    EXPECT_EQ(t.ui.text("章节名称"), "秘");
    EXPECT_TRUE(t.k.writing.documentEnciphered);
    EXPECT_EQ(t.k.writing.documentPassword, "pw");
    // Opening the enciphered document records this value under kmt使用 in the settings.
    EXPECT_EQ(t.ini("软件设置", "kmt使用"), "2016131");
}

TEST_F(Opening, DroppedTextGoesInAtTheCaretAndReplacesNoSelection) {
    t.ui.setText("章节名称", "");
    // With the title empty, the drop starts writing and the generated title becomes the first
    // line, followed by CRLF.
    opener.OnTextDropped("abc");
    EXPECT_TRUE(t.k.writing.on);
    const std::string header = t.ui.text("章节名称") + "\r\n";
    EXPECT_EQ(t.editor.text(), header + "abc");

    t.editor.setSelectionStart(header.size());
    // The drop inserts before "ab" instead of replacing it, and the selection ends empty at the
    // drop point.
    t.editor.setSelectionLength(2);  // "ab"
    opener.OnTextDropped("中");
    EXPECT_EQ(t.editor.text(), header + "中abc");
    EXPECT_EQ(t.editor.selectionStart(), header.size());
    EXPECT_EQ(t.editor.selectionLength(), 0u);
}

std::string WordFixture(const char* name) {
    return std::string(KALAMO_TEST_DATA) + "/word/" + name;
}

TEST_F(Opening, AWordDocumentShowsLoadingThenItsTextAndSavesBesideItself) {
    const std::string path = t.dir.file("paragraphs.docx");
    // The fixture is copied into the temporary folder so the save beside it lands there and the
    // fixture stays unchanged.
    Spit(path, Slurp(WordFixture("paragraphs.docx")));
    t.ui.setClipboardText("剪贴板");
    opener.OpenDocument(path);
    ASSERT_TRUE(t.k.writing.on);
    // The editor paints exactly one frame, the loading notice, before the text is set.
    EXPECT_EQ(t.editor.painted(), std::vector<std::string>{"正在加载中..."});
    EXPECT_EQ(t.editor.text(), "第一段\t制表\r\n第二段\r\n换行 A&B<中\r\n\r\n7框");
    EXPECT_EQ(t.ui.text("章节名称"), "paragraphs");
    EXPECT_TRUE(t.k.writing.openedFromFile);
    EXPECT_EQ(t.ui.clipboardText(), "剪贴板") << "the clipboard is never touched";

    t.ui.answerNext(MessageAnswer::Yes);
    EXPECT_TRUE(saver.StopAndSave());
    // A Word document is saved as text under its path plus ".txt", and the original bytes stay as
    // they were.
    EXPECT_EQ(Slurp(path + ".txt"), "第一段\t制表\r\n第二段\r\n换行 A&B<中\r\n\r\n7框");
    EXPECT_EQ(Slurp(path), Slurp(WordFixture("paragraphs.docx")));
}

// A document that gives no text says why and starts nothing.
TEST_F(Opening, AWordFileThatCannotBeReadSaysWhyAndStartsNothing) {
    // Each fixture fails in its own way, and the message shown must contain the matching reason.
    const std::pair<const char*, const char*> cases[] = {
        {"photo.docx", "不是Word文档"},
        {"encrypted.docx", "密码保护"},
        {"bomb.docx", "文字太多"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        // Setting the editor text first shows that a refusal leaves it untouched and keeps the
        // title empty.
        t.editor.setText("感谢您的使用");
        opener.OpenDocument(WordFixture(name));
        EXPECT_FALSE(t.k.writing.on);
        EXPECT_EQ(t.editor.text(), "感谢您的使用");
        EXPECT_EQ(t.ui.text("章节名称"), "");
        ASSERT_FALSE(t.ui.messages().empty());
        EXPECT_NE(t.ui.messageTexts().back().find(reason), std::string::npos)
            << GbkToUtf8(t.ui.messageTexts().back());
    }
}

}  // namespace
}  // namespace kalamo::test
