/*
 * Tests the backup history through the full app. HistoryApp starts an installed app with the
 * chosen auto-save setting and makes the backup folder beforehand. Its helpers start an article,
 * type text and collect every kept text of a title: the live .txt or .kmt copy and every file in
 * the title's generation folder, with .kmt ones deciphered. The cases walk through ways text could
 * be lost and check that it stays kept. They also check that saved or blank text makes no
 * generation, that enciphered copies hold no plaintext, that files are private to the owner, and
 * that the history is pruned.
 */
#include "core/backup_history.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "app/app_fixture.h"
#include "base/gbk.h"
#include "cipher/text_cipher.h"
#include "core/backup_files.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

std::string Enciphered(const std::string& text, const std::string& password) {
    return TextCipher::encipher(text, std::string(FixedPassPhrase) + password);
}

std::string Deciphered(const std::string& bytes, const std::string& password) {
    return TextCipher::decipher(bytes, std::string(FixedPassPhrase) + password);
}

struct HistoryApp : AppFixture {
    // The setting is written before start(), and the messages that starting produces are cleared,
    // so each case sees only what its own actions cause.
    explicit HistoryApp(bool autoSave = true) {
        installed();
        settings.writeSetting("软件设置", "自动保存", autoSave ? "真" : "假");
        start();
        ui.clearMessages();
        files.makeDirectories(BackupFolder(paths.run));  // as an earlier run left it
    }
    std::string live(const std::string& title, const char* ext = ".txt") const {
        return BackupFilePath(paths.run, title, ext);
    }
    // Every kept text of a title, the live copy and the generations, deciphered with the
    // password where they are .kmt copies.
    std::vector<std::string> kept(const std::string& title, const std::string& password = {}) {
        std::vector<std::string> texts;
        // Paths that are not files are skipped. A .kmt copy is deciphered with the given password,
        // and anything else is compared as raw bytes.
        auto add = [&](const std::string& path) {
            if (!files.isFile(path)) return;
            const std::string bytes = Slurp(path);
            texts.push_back(path.ends_with(".kmt") ? Deciphered(bytes, password) : bytes);
        };
        add(live(title));
        add(live(title, ".kmt"));
        const std::string folder = GenerationFolder(paths.run, title);
        // The generation folder exists only once a generation has been kept, so its absence means
        // no generations.
        if (files.isDirectory(folder))
            for (const std::string& name : FilesIn(folder)) add(folder + "/" + name);
        return texts;
    }
    bool keeps(const std::string& title, const std::string& text,
               const std::string& password = {}) {
        for (const std::string& t : kept(title, password))
            if (t == text) return true;
        return false;
    }
    // The chapter name field is filled before StartArticle, and the pause afterwards lets the app
    // act on the new text.
    void startArticle(const std::string& title) {
        ui.setText("章节名称", title);
        app.modes.StartArticle();
        changeAndPause();
    }
    // Appends GBK text to what the editor holds and pauses the same way as startArticle, so each
    // edit is seen as a change.
    void type(const std::string& gbk) {
        editor.setText(editor.text() + gbk);
        changeAndPause();
    }
};

// The ways a chapter was lost before: each time the earlier text must still be in the
// backup history afterwards.
TEST(BackupHistory, NoEverydayPathDestroysTheOnlyCopyOfAText) {
    // act performs the risky steps. lost is the text that kept() must still find afterwards under
    // title, deciphered with password where needed.
    struct Case {
        const char* name;
        bool autoSave;
        std::string title;
        std::string lost;  // the text only the backup (or the editor) held
        std::string password;
        std::function<void(HistoryApp&)> act;
    };
    const Case cases[] = {
        {"a new start under the title of a backup", true, "第一章", "第一章\r\n昨夜写完的一整章",
         "",
         [](HistoryApp& t) {
             // A live backup left from an earlier session already holds the chapter when a new
             // article starts under the same title.
             Spit(t.live("第一章"), "第一章\r\n昨夜写完的一整章");
             t.startArticle("第一章");
             t.type("新");
         }},
        {"opening the saved older file", true, "第一章", "第一章\r\n旧稿\r\n没保存的新段落", "",
         [](HistoryApp& t) {
             // The backup holds an unsaved paragraph that the older file on disk lacks, so opening
             // the file must not replace that backup text.
             Spit(t.live("第一章"), "第一章\r\n旧稿\r\n没保存的新段落");
             Spit(t.dir.file("第一章.txt"), "第一章\r\n旧稿");
             t.app.opener.OpenDocument(t.dir.file("第一章.txt"));
             t.changeAndPause();
         }},
        {"a .kmt opened with the wrong password", true, "日记", "日记\r\n不能给人看的话", "对的",
         [](HistoryApp& t) {
             // The backup is enciphered with the right password, but the document is opened with
             // the wrong one set through passwordToSet.
             Spit(t.live("日记", ".kmt"), Enciphered("日记\r\n不能给人看的话", "对的"));
             Spit(t.dir.file("日记.kmt"), t.parts.encipher("日记", "对的"));
             t.parts.passwordToSet = "错的";
             t.app.opener.OpenDocument(t.dir.file("日记.kmt"));
             t.changeAndPause();
         }},
        {"取消 at close", false, "第一章", "第一章\r\n只在编辑框里的字", "",
         [](HistoryApp& t) {
             Spit(t.dir.file("第一章.txt"), "第一章\r\n");
             t.app.opener.OpenDocument(t.dir.file("第一章.txt"));
             t.type("只在编辑框里的字");
             // With auto-save off, answering Cancel to the close prompt still ends with the window
             // closed, so the editor's text exists nowhere but the history.
             t.ui.answerNext(MessageAnswer::Cancel);
             t.ui.closeWindow(kMainWindow);
             EXPECT_TRUE(t.ui.window(kMainWindow).closed);
         }},
        {"the save dialog closed at close", false, "第一章", "第一章\r\n新写的", "",
         [](HistoryApp& t) {
             t.startArticle("第一章");
             t.type("新写的");
             // Passing nullopt makes the next file dialog return no file, as if the user closed
             // it.
             t.ui.chooseNextFile(std::nullopt);
             t.ui.closeWindow(kMainWindow);
             EXPECT_TRUE(t.ui.window(kMainWindow).closed);
         }},
        {"F9 清空正在编辑", false, "第一章", "第一章\r\n清空前的字", "",
         [](HistoryApp& t) {
             t.startArticle("第一章");
             t.type("清空前的字");
             // Two Ok answers are queued for the confirmations that the F9 clear shows.
             t.ui.answerNext(MessageAnswer::Ok);
             t.ui.answerNext(MessageAnswer::Ok);
             t.ui.pressHotkey(t.k.hotkeys.f9);
             EXPECT_FALSE(t.k.writing.on);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryApp t(c.autoSave);
        c.act(t);
        EXPECT_TRUE(t.keeps(c.title, c.lost, c.password));
        // Nor does a later session under the same title lose it.
        if (t.k.writing.on) t.app.modes.EndWriting();
        t.startArticle(c.title);
        t.type("又一次");
        EXPECT_TRUE(t.keeps(c.title, c.lost, c.password));
    }
}

// A file saved just as the editor holds it, then reopened, contains the backup copy whole, so no
// generation folder may appear.
TEST(BackupHistory, WhatIsSavedOrBlankMakesNoGeneration) {
    {
        HistoryApp t;
        Spit(t.dir.file("第一章.txt"), "第一章\r\n存好的");
        t.app.opener.OpenDocument(t.dir.file("第一章.txt"));
        t.type("续写");
        Spit(t.dir.file("第一章.txt"), "第一章\r\n存好的续写");  // saved as it stands
        t.app.modes.EndWriting();
        // The reopened text holds the copy whole: nothing to keep.
        t.app.opener.OpenDocument(t.dir.file("第一章.txt"));
        t.type("再写");
        EXPECT_FALSE(t.files.exists(GenerationFolder(t.paths.run, "第一章")));
    }
    // F9 on a text saved unchanged, or on a blank one, keeps nothing.
    HistoryApp t(false);
    Spit(t.dir.file("第一章.txt"), "第一章\r\n存好的");
    t.app.opener.OpenDocument(t.dir.file("第一章.txt"));
    t.ui.answerNext(MessageAnswer::Ok);
    t.ui.answerNext(MessageAnswer::Ok);
    t.app.modes.ClearEditing();
    t.ui.setText("章节名称", "空的");
    t.app.modes.StartArticle();
    t.editor.setText("  \r\n");
    t.ui.answerNext(MessageAnswer::Ok);
    t.ui.answerNext(MessageAnswer::Ok);
    t.app.modes.ClearEditing();
    EXPECT_FALSE(t.k.writing.on);
    EXPECT_FALSE(t.files.exists(GenerationFolder(t.paths.run, "第一章")));
    EXPECT_FALSE(t.files.exists(GenerationFolder(t.paths.run, "空的")));
}

// Clearing an enciphered document must leave exactly one generation, itself a .kmt that deciphers
// to title plus typed text, and a .kmt live copy with no .txt beside it.
TEST(BackupHistory, AnEncipheredDocumentsCopiesAreNeverPlaintext) {
    HistoryApp t;
    Spit(t.dir.file("日记.kmt"), t.parts.encipher("日记", "口令"));
    t.parts.passwordToSet = "口令";
    t.app.opener.OpenDocument(t.dir.file("日记.kmt"));
    t.type("秘密");
    t.ui.answerNext(MessageAnswer::Ok);
    t.ui.answerNext(MessageAnswer::Ok);
    t.app.modes.ClearEditing();  // the discarded text goes to the history too
    const std::string folder = GenerationFolder(t.paths.run, "日记");
    const std::vector<std::string> generations = FilesIn(folder);
    ASSERT_EQ(generations.size(), 1u);
    EXPECT_TRUE(generations[0].ends_with(".kmt"));
    EXPECT_EQ(Deciphered(Slurp(folder + "/" + generations[0]), "口令"), "日记秘密");
    EXPECT_EQ(Deciphered(Slurp(t.live("日记", ".kmt")), "口令"), "日记秘密");
    EXPECT_FALSE(t.files.exists(t.live("日记")));
    const std::string copies[] = {folder + "/" + generations[0], t.live("日记", ".kmt")};
    // The raw bytes of each copy are searched for the typed GBK text to show that no copy stores
    // it in the clear.
    for (const std::string& path : copies) EXPECT_EQ(Slurp(path).find("秘密"), std::string::npos);
}

// The folder is loosened to 0755 and the live file to 0644 before writing, and each must come back
// as 0700 or 0600.
TEST(BackupHistory, FoldersAndFilesAreTheUsersAloneEvenWhereAnEarlierRunMadeThemOpen) {
    HistoryApp t;
    const std::string folder = BackupFolder(t.paths.run);
    ASSERT_TRUE(t.files.makeDirectories(folder));
    chmod(folder.c_str(), 0755);
    Spit(t.live("第一章"), "第一章\r\n旧的");
    chmod(t.live("第一章").c_str(), 0644);
    t.startArticle("第一章");
    t.type("新的");
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(GenerationFolder(t.paths.run, "第一章")), 0700u);
    EXPECT_EQ(ModeOf(t.live("第一章")), 0600u);
    const std::string generations = GenerationFolder(t.paths.run, "第一章");
    for (const std::string& name : FilesIn(generations))
        EXPECT_EQ(ModeOf(generations + "/" + name), 0600u) << name;
}

// Kept: every generation of the last 30 days and the newest 20 whatever their age.
TEST(BackupHistory, TheHistoryIsBoundedAndNeverLosesItsNewestGenerations) {
    HistoryApp t;
    t.startArticle("第一章");
    BackupHistory history(t.k);
    const std::string folder = GenerationFolder(t.paths.run, "第一章");
    // 25 generations a day apart, from 24 days ago to today, then 5 more the same second.
    for (int day = 0; day < 25; ++day) {
        t.clock.time = {2016, 1, 7 + day, 9, 0, 0, 0};
        ASSERT_TRUE(history.keepGeneration("第" + std::to_string(day) + "稿"));
    }
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(history.keepGeneration("同一秒" + std::to_string(i)));
    EXPECT_EQ(FilesIn(folder).size(), 30u);          // all within 30 days
    // Keeping a text equal to the newest generation adds no file.
    EXPECT_TRUE(history.keepGeneration("同一秒4"));  // the newest again: no new generation
    EXPECT_EQ(FilesIn(folder).size(), 30u);

    // Two months on: only the newest 20 are left, the newest of all among them.
    t.clock.time = {2016, 3, 31, 9, 0, 0, 0};
    ASSERT_TRUE(history.keepGeneration("两个月后"));
    const std::vector<std::string> left = FilesIn(folder);
    ASSERT_EQ(left.size(), 20u);
    std::vector<std::string> texts;
    for (const std::string& name : left) texts.push_back(Slurp(folder + "/" + name));
    for (const char* newest : {"两个月后", "同一秒4", "同一秒0", "第24稿", "第11稿"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), newest), texts.end()) << newest;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "第10稿"), texts.end());
    // Files of the user's own in the folder are not the history's to remove.
    Spit(folder + "/我的笔记.txt", "留着");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(history.keepGeneration("再" + std::to_string(i)));
    EXPECT_TRUE(t.files.isFile(folder + "/我的笔记.txt"));
}

}  // namespace
}  // namespace kalamo::test
