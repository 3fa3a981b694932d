/*
 * Exercises DocumentSaver wired into WritingModes over a TestKalamo whose folder, editor and
 * dialogs are scripted. StopAndSave either asks whether to overwrite an opened document or opens
 * the save dialog for new text. ExitSaveCheck asks only when the editor differs from what the file
 * holds. RescueUnsavedText writes changed text to the backup folder. Session's writeNew,
 * openDocument and openFile set up the three starting states. expectEnded and expectStillWriting
 * check the two outcomes. Results are read back from files in a temporary folder, or, in the
 * durability test, from a MemoryFileSystem.
 */
#include "writing/document_saver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/gbk.h"
#include "base/path_text.h"
#include "cipher/text_cipher.h"
#include "documents/document_loader.h"
#include "support/cipher_vectors.h"
#include "support/memory_file_system.h"
#include "support/test_kalamo.h"
#include "writing/writing_modes.h"

namespace kalamo {
namespace {

using test::TestKalamo;

// Compared whole, after conversion to UTF-8, with the box of every overwrite case.
constexpr const char* kOverwriteQuestion =
    "覆盖原文件保存么？\r\n是：覆盖原文件（如果是word文档保存为txt文件 否：选择其他位置 "
    "取消：放弃保存\r\n如果想清空正在编辑的文件可以点击F12";

// One run with the saver wired to the writing modes; always-on-top is the user's option.
struct Session {
    // Members are built in declaration order, so t must come before modes and saver, which take
    // references into it.
    TestKalamo t;
    WritingModes modes{t.k, t.parts, t.parts};
    DocumentSaver saver{t.k, modes, t.parts};

    // Always-on-top starts checked, so both end states can check it is on again afterwards.
    Session() { t.ui.setChecked("总在最前选择", true); }

    // New text under a typed title, as the user would have written it.
    void writeNew(const std::string& title, const std::string& typed) {
        t.ui.setText("章节名称", title);
        // Writing is off here, so this call starts it.
        modes.ToggleWriting();
        t.editor.replaceSelection(typed);
    }

    // A document opened from disk, as the open flow leaves it for its extension, then edited.
    std::string openDocument(const std::string& name, const std::string& onDisk,
                             const std::string& loaded, const std::string& typed) {
        const std::string path = t.dir.file(name);
        EXPECT_TRUE(t.files.writeAtomic(path, onDisk));
        // The flags are set directly, as the open flow would leave them: .kmt means enciphered,
        // .doc or .docx means converted from Word.
        t.k.writing.currentDocumentPath = path;
        t.k.writing.openedFromFile = true;
        const std::string extension = ExtensionOf(name);
        t.k.writing.documentEnciphered = extension == "kmt";
        t.k.writing.documentFromWord = extension == "doc" || extension == "docx";
        t.ui.setText("章节名称", name);
        t.editor.setText(loaded);
        modes.ToggleWriting(true);
        // Caret at the end of the loaded bytes, so the typed text is appended.
        t.editor.setSelectionStart(loaded.size());
        t.editor.replaceSelection(typed);
        return path;
    }

    // A file opened the way the program opens a plain text: start writing, then load it.
    std::string openFile(const std::string& name, const std::string& bytes) {
        const std::string path = t.dir.file(name);
        test::Spit(path, bytes);
        t.ui.setText("章节名称", "标题");
        // Unlike openDocument, writing starts first and the raw bytes go through DocumentLoader.
        // The loader then decides what the editor shows, which is what the format tests rely on.
        modes.ToggleWriting();
        t.k.writing.currentDocumentPath = path;
        t.k.writing.openedFromFile = true;
        DocumentLoader(t.k).showPlainText(bytes);
        return path;
    }

    void typeAtEnd(const std::string& typed) {
        t.editor.setSelectionStart(t.editor.textLength());
        t.editor.replaceSelection(typed);
    }

    std::string file(const std::string& name) const {
        // "<missing>" makes a file that was never written fail its comparison with a readable
        // value.
        return t.files.readAll(t.dir.file(name)).value_or("<missing>");
    }

    // The state after a finished save: writing off, the editor showing the closing text, path and
    // password cleared, always-on-top restored.
    void expectEnded() {
        EXPECT_FALSE(t.k.writing.on);
        EXPECT_EQ(GbkToUtf8(t.editor.text()), GbkToUtf8("感谢您的使用"));
        EXPECT_EQ(t.k.writing.currentDocumentPath, "");
        EXPECT_EQ(t.k.writing.documentPassword, "");
        EXPECT_TRUE(t.ui.isAlwaysOnTop(kMainWindow));
    }

    // The state after a cancelled or failed save: the editor is still enabled with its text, and
    // the document path is unchanged.
    void expectStillWriting(const std::string& text, const std::string& path) {
        EXPECT_TRUE(t.k.writing.on);
        EXPECT_TRUE(t.editor.isEnabled());
        EXPECT_EQ(GbkToUtf8(t.editor.text()), GbkToUtf8(text));
        EXPECT_EQ(t.k.writing.currentDocumentPath, path);
        EXPECT_TRUE(t.ui.isAlwaysOnTop(kMainWindow));
    }
};

struct SaverTest : ::testing::Test, Session {};

TEST_F(SaverTest, NewTextIsSavedThroughTheDialogAsExactGbk) {
    writeNew("第一章", "正文第一行\r\n第二行");
    t.ui.chooseNextFile(t.dir.file("a.txt"));
    // The second toggle stops writing, which saves a new text through the dialog.
    modes.ToggleWriting();

    ASSERT_EQ(t.ui.dialogs().size(), 1u);
    const FileDialogSpec& d = t.ui.dialogs()[0];
    ASSERT_EQ(d.filters.size(), 2u);
    EXPECT_EQ(GbkToUtf8(d.filters[0].description), GbkToUtf8("文本文档（*.txt）"));
    EXPECT_EQ(d.filters[0].pattern, "*.txt");
    // The second filter's description starts with CRLF, so it is checked byte for byte.
    EXPECT_EQ(GbkToUtf8(d.filters[1].description), GbkToUtf8("\r\nKalamo加密文档（*.kmt）"));
    EXPECT_EQ(d.filters[1].pattern, "*.kmt");
    EXPECT_EQ(d.defaultExtension, "txt");
    EXPECT_EQ(d.initialFolder, t.dir.path());
    EXPECT_EQ(d.fileName, GbkToUtf8("第一章"));

    // A new text is written as title line, CRLF, then the body, in GBK with no mark in front.
    EXPECT_EQ(file("a.txt"), "第一章\r\n正文第一行\r\n第二行");
    EXPECT_TRUE(t.ui.messages().empty());
    expectEnded();
    EXPECT_TRUE(t.ui.isEnabled("章节名称"));
}

// "上/下" plus 120 "章" is 367 bytes in UTF-8 (3 + 1 + 3 + 120 × 3). The offered name must fit in 251
// bytes, so that adding ".txt" stays within 255. It must be cut on a character boundary, and '/'
// must become '_'.
TEST_F(SaverTest, OfferedFileNameIsSafeAndShortEnough) {
    std::string title = "上/下";
    for (int i = 0; i < 120; ++i) title += "章";
    writeNew(title, "");
    t.ui.chooseNextFile(std::nullopt);
    EXPECT_FALSE(saver.StopAndSave());
    const std::string name = t.ui.dialogs().at(0).fileName;
    EXPECT_LE(name.size() + 4, 255u) << "room for the .txt the dialog adds";
    EXPECT_TRUE(IsValidUtf8(name));
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.rfind(GbkToUtf8("上_下章"), 0), 0u);
}

TEST_F(SaverTest, CancelledDialogKeepsWritingAndRestoresAlwaysOnTop) {
    // An empty title, and the dialog is cancelled.
    writeNew("", "未保存");
    const std::string text = t.editor.text();
    t.ui.chooseNextFile(std::nullopt);
    EXPECT_FALSE(saver.StopAndSave());
    expectStillWriting(text, "");
    // No .txt anywhere in the folder shows that nothing was written under another name.
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.path()))
        EXPECT_NE(entry.path().extension(), ".txt");
}

TEST(OpenedDocument, AnswersToTheOverwriteQuestion) {
    struct Case {
        const char* name;
        const char* file;
        std::vector<MessageAnswer> answers;
        // The path the dialog returns after No; nullopt cancels the dialog.
        std::optional<std::string> chosen;  // for No
        bool ends;
        const char* writtenTo;  // nullptr: nothing written
    } cases[] = {
        {"yes overwrites txt", "a.txt", {MessageAnswer::Yes}, {}, true, "a.txt"},
        {"yes keeps word file", "a.docx", {MessageAnswer::Yes}, {}, true, "a.docx.txt"},
        {"yes keeps doc file", "a.doc", {MessageAnswer::Yes}, {}, true, "a.doc.txt"},
        {"no then elsewhere", "a.txt", {MessageAnswer::No}, "b.txt", true, "b.txt"},
        {"no then cancel", "a.txt", {MessageAnswer::No}, std::nullopt, false, nullptr},
        {"cancel", "a.txt", {MessageAnswer::Cancel}, {}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session f;
        const std::string path = f.openDocument(c.file, "旧文", "旧文", "新增");
        const std::string text = f.t.editor.text();
        for (MessageAnswer a : c.answers) f.t.ui.answerNext(a);
        // The dialog answer is queued only when the first answer leads to it.
        if (c.answers[0] == MessageAnswer::No)
            f.t.ui.chooseNextFile(c.chosen ? std::optional(f.t.dir.file(*c.chosen)) : std::nullopt);

        EXPECT_EQ(f.saver.StopAndSave(), c.ends);

        // Exactly one message: the question itself, with no further box on success.
        ASSERT_EQ(f.t.ui.messages().size(), 1u);
        const MessageBoxSpec& box = f.t.ui.messages()[0].box;
        EXPECT_EQ(GbkToUtf8(box.text), GbkToUtf8(kOverwriteQuestion));
        EXPECT_EQ(box.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(box.caption, "Kalamo");
        EXPECT_EQ(box.icon, MessageIcon::None);
        if (c.writtenTo) {
            EXPECT_EQ(GbkToUtf8(f.file(c.writtenTo)), GbkToUtf8("旧文新增"));
        }
        // The opened file keeps its bytes unless it was the target. A Word file answered Yes goes
        // beside it, with ".txt" added to the full name.
        if (!c.writtenTo || std::string(c.writtenTo) != c.file) {
            EXPECT_EQ(f.file(c.file), "旧文");
        }
        if (c.ends) {
            f.expectEnded();
        } else {
            f.expectStillWriting(text, path);
        }
    }
}

// Only the chosen name's own extension makes a .kmt document, whatever its case.
TEST(SavingNewText, TheChosenExtensionDecidesTheCipher) {
    const struct {
        const char* chosen;
        bool enciphered;
    } cases[] = {{"a.kmt", true},          {"B.KMT", true},           {"x.kmtx/a.txt", false},
                 {"notes.kmt.txt", false}, {".kmt/notes.txt", false}, {"a.kmt.", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Session f;
        // Folders whose names look like .kmt let the cases show that only the file name's own
        // extension counts.
        std::filesystem::create_directory(f.t.dir.file("x.kmtx"));
        std::filesystem::create_directory(f.t.dir.file(".kmt"));
        f.writeNew("稿", "秘密");
        f.t.parts.passwordToSet = "pw";
        f.t.ui.chooseNextFile(f.t.dir.file(c.chosen));
        EXPECT_TRUE(f.saver.StopAndSave());
        // A password is asked exactly when the result is enciphered.
        EXPECT_EQ(f.t.parts.called("askDocumentPassword"), c.enciphered);
        EXPECT_EQ(f.file(c.chosen),
                  c.enciphered ? f.t.parts.encipher("稿\r\n秘密", "pw") : "稿\r\n秘密");
        f.expectEnded();
    }
}

TEST_F(SaverTest, OpenedKmtIsOverwrittenUnderTheNewPassword) {
    const std::string old = t.parts.encipher("稿", "old");
    // Opened documents are saved without an added title line, so the file holds "稿改".
    const std::string path = openDocument("稿.kmt", old, "稿", "改");
    t.k.writing.documentPassword = "old";
    t.parts.passwordToSet = "new";
    t.ui.answerNext(MessageAnswer::Yes);
    EXPECT_TRUE(saver.StopAndSave());
    // The file is enciphered under the password given at save time, not the one it was opened
    // with.
    EXPECT_EQ(*t.files.readAll(path), t.parts.encipher("稿改", "new"));
    expectEnded();
}

TEST(SaveFailure, IsReportedAndWritingStaysOn) {
    struct Case {
        const char* name;
        bool opened;  // overwrite ro.txt instead of choosing a path in the dialog
        std::function<std::string(TestKalamo&)> prepare;  // returns the path that fails
    } cases[] = {
        {"folder missing", false, [](TestKalamo& t) { return t.dir.file("none/a.txt"); }},
        {"path is a folder", false,
         [](TestKalamo& t) {
             std::filesystem::create_directory(t.dir.file("sub"));
             return t.dir.file("sub");
         }},
        {"name too long", false, [](TestKalamo& t) { return t.dir.file(std::string(300, 'n')); }},
        {"read-only file", true,
         [](TestKalamo& t) {
             const std::string p = t.dir.file("ro.txt");
             // Runs after openDocument has written ro.txt, so the file exists and is then made
             // read-only.
             chmod(p.c_str(), 0444);
             return p;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session f;
        TestKalamo& t = f.t;
        if (c.opened) f.openDocument("ro.txt", "原文", "原文", "加的");
        const std::string path = c.prepare(t);
        if (c.opened) {
            t.ui.answerNext(MessageAnswer::Yes);
        } else {
            f.writeNew("章", "正文");
            t.ui.chooseNextFile(path);
        }
        const std::string text = t.editor.text();
        const std::string current = t.k.writing.currentDocumentPath;
        const WritingMode mode = t.k.writing.mode;

        EXPECT_FALSE(f.saver.StopAndSave());

        // The last box must report the failure: OK only, starting with "保存失败" and naming the
        // failing path in GBK.
        const test::RecordedMessage& last = t.ui.messages().back();
        EXPECT_EQ(last.box.buttons, MessageButtons::Ok);
        EXPECT_EQ(last.box.caption, "Kalamo");
        EXPECT_EQ(GbkToUtf8(last.box.text).rfind(GbkToUtf8("保存失败"), 0), 0u);
        EXPECT_NE(last.box.text.find(Utf8ToGbk(path)), std::string::npos);
        f.expectStillWriting(text, current);
        // The mode is unchanged as well, so a failed save leaves the session as it was.
        EXPECT_EQ(t.k.writing.mode, mode);
        if (c.opened) {
            EXPECT_EQ(*t.files.readAll(path), "原文");
        } else {  // the text is still there to be saved elsewhere
            // Saving the kept text elsewhere succeeds with the same bytes, so the failure lost
            // nothing.
            t.ui.chooseNextFile(t.dir.file("ok.txt"));
            EXPECT_TRUE(f.saver.StopAndSave());
            EXPECT_EQ(GbkToUtf8(f.file("ok.txt")), GbkToUtf8(text));
        }
    }
}

TEST_F(SaverTest, FailedKmtSaveKeepsThePasswordOfTheFileOnDisk) {
    const std::string path = openDocument("d.kmt", t.parts.encipher("文", "old"), "文", "");
    t.k.writing.documentPassword = "old";
    // The file becomes read-only after it is written, so the save under "new" fails.
    chmod(path.c_str(), 0444);
    t.parts.passwordToSet = "new";
    t.ui.answerNext(MessageAnswer::Yes);
    EXPECT_FALSE(saver.StopAndSave());
    EXPECT_EQ(t.k.writing.documentPassword, "old");
    t.ui.clearMessages();
    // Had the password become "new", the file under "old" would no longer match and this check
    // would ask.
    saver.ExitSaveCheck();  // the file still matches under the password it was written with
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST(ExitSaveCheck, PromptsOnlyWhenTheTextDiffers) {
    struct Case {
        const char* name;
        const char* file;
        std::string onDisk;
        const char* loaded;
        const char* typed;
        const char* password;
        bool prompts;
    } cases[] = {
        {"unchanged txt", "a.txt", "第一章\r\n正文", "第一章\r\n正文", "", "", false},
        {"changed txt", "a.txt", "第一章\r\n正文", "第一章\r\n正文", "。", "", true},
        {"zero ends the text", "z.txt", std::string("正文\0垃圾", 9), "正文", "", "", false},
        {"unchanged kmt", "s.kmt", {}, "秘密", "", "pw", false},
        {"changed kmt", "s.kmt", {}, "秘密", "！", "pw", true},
        {"word file", "a.docx", "PK\x03\x04", "正文", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session f;
        // An empty onDisk means the file is built by enciphering the loaded text with the case's
        // password.
        const std::string onDisk =
            c.onDisk.empty() ? f.t.parts.encipher(c.loaded, c.password) : c.onDisk;
        f.openDocument(c.file, onDisk, c.loaded, c.typed);
        f.t.k.writing.documentPassword = c.password;
        // Cancel answers the question when one is expected; with none queued, any box would show
        // up in the count.
        if (c.prompts) f.t.ui.answerNext(MessageAnswer::Cancel);
        f.saver.ExitSaveCheck();
        EXPECT_EQ(f.t.ui.messages().size(), c.prompts ? 1u : 0u);
        // The check opens no dialog for opened files and leaves writing on after a Cancel or after
        // no question.
        EXPECT_TRUE(f.t.ui.dialogs().empty());
        EXPECT_TRUE(f.t.k.writing.on);
    }
}

TEST_F(SaverTest, ExitSaveCheckWithNewTextOpensTheDialog) {
    writeNew("", "草稿");
    t.ui.chooseNextFile(t.dir.file("草稿.txt"));
    // With a new text there is no file to compare with, so the check goes straight to the save
    // dialog and ends writing once it has saved.
    saver.ExitSaveCheck();
    EXPECT_EQ(t.ui.dialogs().size(), 1u);
    EXPECT_NE(file("草稿.txt").find("草稿"), std::string::npos);
    expectEnded();
}

const std::string kUtf8Bom = "\xEF\xBB\xBF";

// Closing on an unchanged file asks nothing and writes nothing, whatever its bytes.
TEST(SavingOpenedFiles, UnchangedFilesAreNeitherQuestionedNorRewritten) {
    const std::vector<test::Vector> vectors = test::ReadVectors();
    ASSERT_FALSE(vectors.empty());
    // The vector with the longest cipher serves as a real .kmt file opened as plain text.
    const test::Vector kmt = *std::max_element(
        vectors.begin(), vectors.end(),
        [](const auto& a, const auto& b) { return a.cipher.size() < b.cipher.size(); });
    const std::string chapter = GbkToUtf8("第一章\r\n正文");
    // Line-end styles, encodings, a byte-order mark, a zero byte, an enciphered file and an empty
    // file. Each must come back untouched when nothing was typed.
    const std::pair<const char*, std::string> cases[] = {
        {"lf.txt", "一\n二\n"},
        {"cr.txt", "一\r二\r"},
        {"crlf.txt", "一\r\n二"},
        {"mixed.txt", "a\nb\r\nc\rd"},
        {"latin1.txt", "caf\xE9\n"},
        {"bom.txt", kUtf8Bom + chapter},
        {"utf8.txt", chapter},
        {"utf16.txt", std::string("\xFF\xFE"
                                  "a\0\n\0",
                                  6)},
        {"gbk.txt", "为什么"},
        {"cut.txt", std::string("ab\0cd", 5)},
        {"opened-as-text.kmt", kmt.cipher},
        {"empty.txt", ""},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Session s;
        const std::string path = s.openFile(name, bytes);
        // Returns true with no question, and the bytes on disk stay exactly as they were.
        EXPECT_TRUE(s.saver.ExitSaveCheck());
        EXPECT_TRUE(s.t.ui.messages().empty());
        EXPECT_EQ(test::Slurp(path), bytes);
    }
    // Confirms the chosen vector deciphers with its pass phrase, so the .kmt case used a
    // well-formed file.
    EXPECT_EQ(TextCipher::decipher(kmt.cipher, kmt.passPhrase), kmt.plain);
}

// An edited file goes back in its own encoding, byte-order mark and line ends; mixed line
// ends take the file's dominant style.
TEST(SavingOpenedFiles, EditedFilesAreWrittenInTheirOwnFormat) {
    const std::string utf8 = GbkToUtf8("第一章\r\n正文");
    const std::string more = GbkToUtf8("续");
    const struct {
        const char* name;
        // Mixed line ends "a\nb\r\nc\n" have two LF against one CRLF, so the whole file is written
        // with LF.
        std::string before, after;
    } cases[] = {
        {"lf.txt", "一\n二\n", "一\n二\n续"},
        {"cr.txt", "一\r二", "一\r二续"},
        {"mixed.txt", "a\nb\r\nc\n", "a\nb\nc\n续"},
        {"bom.txt", kUtf8Bom + utf8, kUtf8Bom + utf8 + more},
        {"utf8.txt", utf8, utf8 + more},
        {"utf16.txt",
         std::string("\xFF\xFE"
                     "a\0",
                     4),
         std::string("\xFF\xFE"
                     "a\0\xED\x7E",
                     6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        const std::string path = s.openFile(c.name, c.before);
        // The editor's GBK "续" must come out in the file's own encoding: UTF-8 for the UTF-8
        // files, two-byte units after the FF FE mark for the UTF-16 file.
        s.typeAtEnd("续");
        // Yes answers the overwrite question.
        s.t.ui.answerNext(MessageAnswer::Yes);
        EXPECT_TRUE(s.saver.ExitSaveCheck());
        EXPECT_EQ(test::Slurp(path), c.after);
        s.expectEnded();
    }
}

// The editor holds only "ab", the bytes before the zero. Overwriting would lose "cd", so the save
// is refused with a message naming the zero byte. Saving elsewhere is the only way out.
TEST_F(SaverTest, ATextCutAtAZeroByteIsNeverSavedOverItsFile) {
    const std::string bytes("ab\0cd", 5);
    const std::string path = openFile("cut.txt", bytes);
    typeAtEnd("x");
    t.ui.answerNext(MessageAnswer::Yes);  // overwrite
    t.ui.answerNext(MessageAnswer::No);   // not elsewhere either
    EXPECT_FALSE(saver.StopAndSave());
    EXPECT_NE(t.ui.messageTexts().back().find("零字节"), std::string::npos);
    expectStillWriting("abx", path);
    EXPECT_EQ(test::Slurp(path), bytes);

    // Overwrite again, then accept saving elsewhere; the chosen file gets "abx" and the original
    // keeps all five bytes.
    t.ui.answerNext(MessageAnswer::Yes);
    t.ui.answerNext(MessageAnswer::Yes);
    t.ui.chooseNextFile(t.dir.file("other.txt"));
    EXPECT_TRUE(saver.StopAndSave());
    EXPECT_EQ(file("other.txt"), "abx");
    EXPECT_EQ(test::Slurp(path), bytes);
}

TEST_F(SaverTest, AFailedSaveAtShutDownSaysSo) {
    const std::string path = openFile("locked.txt", "正文");
    typeAtEnd("，续写");
    chmod(path.c_str(), 0444);
    t.ui.answerNext(MessageAnswer::Yes);
    // Returns false when the save fails, and the message starts with "保存失败：".
    EXPECT_FALSE(saver.ExitSaveCheck());
    EXPECT_EQ(t.ui.messageTexts().back().rfind("保存失败：", 0), 0u);
    expectStillWriting("正文，续写", path);

    // Declining to save is the user's choice, not a failure.
    t.ui.answerNext(MessageAnswer::Cancel);
    // Cancel returns true, unlike a failed save.
    EXPECT_TRUE(saver.ExitSaveCheck());
}

TEST_F(SaverTest, RescueKeepsOnlyUnsavedTextInTheBackupFolder) {
    // "标题" is the title openFile sets, and the backup is named after it.
    const std::string backup = t.dir.file(GbkToUtf8("备份/标题.txt"));
    openFile("same.txt", "原文");
    EXPECT_TRUE(saver.RescueUnsavedText());
    EXPECT_FALSE(t.files.exists(backup)) << "nothing unsaved, nothing written";
    typeAtEnd("新");
    EXPECT_TRUE(saver.RescueUnsavedText());
    // The backup holds the editor text alone, with no title line added.
    EXPECT_EQ(test::Slurp(backup), "原文新");
    EXPECT_TRUE(t.ui.messages().empty());

    // A title that is no file name still lands inside the folder.
    t.ui.setText("章节名称", "../../x");
    EXPECT_TRUE(saver.RescueUnsavedText());
    EXPECT_EQ(test::Slurp(t.dir.file(GbkToUtf8("备份/.._.._x.txt"))), "原文新");
}

}  // namespace
}  // namespace kalamo

namespace kalamo {
namespace {

// "保存成功" must survive a power cut: the file and the rename in its folder are synced.
TEST(SaveDurability, AnExplicitSaveIsOnTheDiskBeforeItSucceeds) {
    // Both a plain and an enciphered save must finish with a synced write.
    for (const char* name : {"第一章.txt", "第一章.kmt"}) {
        TestKalamo t;
        test::MemoryFileSystem memory;
        // A Kalamo over MemoryFileSystem, so the durability of the last write can be read back.
        Kalamo k{
            Services{t.ui, t.editor, t.settings, memory, t.clock, t.paths, t.processes, t.places},
            {}};
        WritingModes modes{k, t.parts, t.parts};
        DocumentSaver saver{k, modes, t.parts};
        // The target folder must exist in the memory file system, or the save would fail.
        memory.makeDirectories(t.dir.path());
        // Autosave is off, so the save's own write is the last one recorded.
        t.ui.setChecked("自动保存", false);  // no backup write after the save
        t.ui.setText("章节名称", "第一章");
        modes.ToggleWriting();
        t.editor.replaceSelection("字");
        t.ui.chooseNextFile(t.dir.file(name));
        ASSERT_TRUE(saver.StopAndSave());
        EXPECT_TRUE(memory.isFile(t.dir.file(name)));
        EXPECT_EQ(memory.lastDurability, Durability::Saved) << name;
    }
}

}  // namespace
}  // namespace kalamo
