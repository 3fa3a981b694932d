/*
 * Tests the per-keystroke manuscript backup. BackupApp drives the whole program through the editor
 * and menus. FailingDisk builds a second Kalamo whose only difference is an in-memory file system,
 * and feeds its ManuscriptBackup directly, so failures can be injected and each write's durability
 * read back. The tests cover replacing the copy on each key, the option and writing mode that gate
 * it, turning any chapter title into one file inside the backup folder, showing a failure once,
 * flush timing, opening the folder, the option's messages and printing.
 */
#include "stats/manuscript_backup.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "base/path_text.h"
#include "core/backup_files.h"
#include "support/memory_file_system.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

// Starts with the option ticked, the title "第一章", an empty editor and writing on, so every typeKey
// should leave a copy named after that title.
struct BackupApp : AppFixture {
    BackupApp() {
        ui.setChecked("自动保存", true);
        ui.setText("章节名称", "第一章");
        editor.setText("");
        k.writing.on = true;
    }
    // One keystroke at the end of the text, as the editor reports it.
    void typeKey(const std::string& gbk) {
        // Appending and then running changeAndPause puts the app's own change handling on the same
        // path as a real keystroke.
        editor.setText(editor.text() + gbk);
        changeAndPause();
    }
    // Both paths are derived from paths.run at call time, so tests that reassign paths.run get the
    // folder under the new run directory.
    std::string folder() const { return BackupFolder(paths.run); }
    std::string copyOf(const std::string& title) const { return BackupFilePath(paths.run, title); }
};

TEST(ManuscriptBackup, EveryKeystrokeReplacesTheCopyAndAMissingFolderIsCreated) {
    BackupApp t;
    ASSERT_FALSE(t.files.exists(t.folder()));
    t.typeKey("a");
    t.typeKey("b");
    EXPECT_EQ(Slurp(t.copyOf("第一章")), "ab");
    t.typeKey("c");
    EXPECT_EQ(Slurp(t.copyOf("第一章")), "abc");
    EXPECT_EQ(GbkFromNativeName(FileNameOf(t.copyOf("第一章"))), "第一章.txt");
    // A single entry shows that each write replaces the copy and leaves no other file beside it.
    EXPECT_EQ(FilesIn(t.folder()).size(), 1u);  // no temporary file left behind
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST(ManuscriptBackup, OptionOffLeavesAnEarlierCopyAlone) {
    BackupApp t;
    t.files.makeDirectories(t.folder());
    Spit(t.copyOf("第一章"), "昨天的稿子");
    t.ui.setChecked("自动保存", false);
    t.typeKey("x");
    EXPECT_EQ(Slurp(t.copyOf("第一章")), "昨天的稿子");
}

TEST(ManuscriptBackup, TheProgramsOwnTextsOutsideWritingLeaveTheLastCopyAlone) {
    BackupApp t;
    t.installed();
    t.settings.writeSetting("软件设置", "自动保存", "真");
    t.k.writing.on = false;
    t.start();  // shows its welcome in the editor
    t.ui.setText("章节名称", "第一章");
    t.app.modes.StartArticle();
    t.typeKey("丢不得的一句");
    const std::string kept = Slurp(t.copyOf("第一章"));
    ASSERT_NE(kept.find("丢不得的一句"), std::string::npos);
    t.app.modes.EndWriting();
    // An empty key still reports a change with the editor's text, now outside writing mode; the
    // copy must not be overwritten by it.
    t.typeKey("");
    EXPECT_EQ(Slurp(t.copyOf("第一章")), kept);
}

TEST(ManuscriptBackup, AnyTitleGivesOneFileInsideTheFolder) {
    std::string longTitle;
    for (int i = 0; i < 255; ++i) longTitle += "章";
    // The titles cover parent steps, a separator, an embedded NUL (the length 3 keeps it in the
    // string), an empty title and 255 multibyte characters, which are longer than 255 bytes.
    const std::string titles[] = {"../../x", "a/b", std::string("a\0b", 3), "..", "", longTitle};
    for (const std::string& title : titles) {
        SCOPED_TRACE(title);
        BackupApp t;
        // Nesting run two levels under dir gives "../.." a real place to reach; the checks below,
        // each of which expects exactly one entry in dir, a and a/b, show that nothing was written
        // outside the folder.
        t.paths.run = t.dir.file("a/b/run");  // room for "../.." to escape into
        t.files.makeDirectories(t.paths.run);
        t.ui.setText("章节名称", title);
        t.typeKey("正文");
        const std::vector<std::string> inFolder = FilesIn(t.folder());
        ASSERT_EQ(inFolder.size(), 1u);
        EXPECT_LE(inFolder[0].size(), 255u);
        EXPECT_EQ(Slurp(t.folder() + "/" + inFolder[0]), "正文");
        EXPECT_EQ(FilesIn(t.dir.path()), std::vector<std::string>{"a"});
        EXPECT_EQ(FilesIn(t.dir.file("a")), std::vector<std::string>{"b"});
        EXPECT_EQ(FilesIn(t.dir.file("a/b")), std::vector<std::string>{"run"});
        EXPECT_TRUE(t.ui.messages().empty());
    }
}

// The backup on a file system that fails in the ways a disk can.
struct FailingDisk : BackupApp {
    MemoryFileSystem memory;
    // Shares every fixture service except the file system, so the backup reads the same editor,
    // options and clock but writes into memory.
    Kalamo onMemory{Services{ui, editor, settings, memory, clock, paths, processes, places}, {}};
    ManuscriptBackup backup{onMemory};
    // onMemory is a separate context from k, so it needs its own writing flag.
    FailingDisk() { onMemory.writing.on = true; }
    void keystroke(const std::string& gbk) {
        editor.setText(editor.text() + gbk);
        backup.onTextChanged(editor.text());
    }
};

TEST(ManuscriptBackup, AFailureIsShownOnceUntilTheCopyIsWrittenAgain) {
    // The three failures are a file sitting where the folder should be, a read-only copy, and
    // writes refused with NoSpace.
    const std::function<void(FailingDisk&)> failures[] = {
        [](FailingDisk& d) {
            d.memory.folders.erase(d.folder());
            d.memory.files[d.folder()].bytes = "a file named 备份";
        },
        [](FailingDisk& d) {
            d.memory.makeDirectories(d.folder());
            d.memory.files[d.copyOf("第一章")].readOnly = true;
        },
        [](FailingDisk& d) { d.memory.failWrites = FileError::NoSpace; },
    };
    for (const auto& fail : failures) {
        FailingDisk d;
        fail(d);
        for (const char* key : {"一", "二", "三"}) d.keystroke(key);
        // Three failing keystrokes give a single message.
        ASSERT_EQ(d.ui.messages().size(), 1u);
        EXPECT_NE(d.ui.messages()[0].box.text.find("请另行保存"), std::string::npos);
        EXPECT_EQ(d.editor.text(), "一二三");

        // A fresh MemoryFileSystem works again, so the next key writes the whole text. That
        // success re-arms the message, which is why failing again afterwards adds exactly one
        // more.
        d.memory = MemoryFileSystem();
        d.keystroke("四");
        EXPECT_EQ(*d.memory.readAll(d.copyOf("第一章")), "一二三四");
        EXPECT_EQ(d.memory.lastDurability, Durability::NoFlush);
        fail(d);
        d.keystroke("五");
        d.keystroke("六");
        EXPECT_EQ(d.ui.messages().size(), 2u);
    }
}

// Unsynced per key; synced once ten seconds passed since the first unsynced write, and at
// the end of the session.
TEST(ManuscriptBackup, TheCopyReachesTheDiskAtLeastEveryTenSecondsWhileTextChanges) {
    FailingDisk d;
    d.memory.makeDirectories(d.folder());
    d.ui.setChecked("自动保存", true);
    struct Key {
        int second;
        Durability expected;
    };
    // Trace: the write at 0 opens a window; 5 and 9 are within it; at 10, ten seconds have passed,
    // so it flushes and the window closes. 11 opens a new one, 25 is 14 s later and flushes, and
    // 26 opens another that stays unflushed until EndWriting.
    const Key keys[] = {{0, Durability::NoFlush},  {5, Durability::NoFlush},
                        {9, Durability::NoFlush},  {10, Durability::Flushed},
                        {11, Durability::NoFlush}, {25, Durability::Flushed},
                        {26, Durability::NoFlush}};
    for (const Key& key : keys) {
        d.clock.time = {2016, 1, 31, 9, 0, key.second, 0};
        d.keystroke("字");
        EXPECT_EQ(d.memory.lastDurability, key.expected) << key.second;
    }
    // Built over onMemory so that ending the session applies to the context whose pending write
    // the test expects to be flushed.
    WritingModes modes(d.onMemory, d.parts, d.parts);
    modes.EndWriting();
    EXPECT_EQ(d.memory.lastDurability, Durability::Flushed);
    EXPECT_EQ(*d.memory.readAll(d.copyOf("第一章")), "字字字字字字字");
}

TEST(ManuscriptBackup, RecoverCreatesTheFolderAndOpensItFromAllThreePlaces) {
    BackupApp t;
    // The space and '#' in the run folder's name test the escaping in the opened URL.
    t.paths.run = t.dir.file("my books#1");
    t.files.makeDirectories(t.paths.run);
    t.app.backup.OpenBackupFolder();
    ASSERT_TRUE(t.files.isDirectory(t.folder()));
    t.ui.chooseMenu(kMenuRecoverDrafts);
    t.ui.chooseMenu(kMenuWriteRecoverDrafts);
    t.ui.click("丢稿找回按钮");
    // Four URLs: the direct call plus the two menu items and the button, which must all open the
    // same folder.
    ASSERT_EQ(t.ui.openedUrls().size(), 4u);
    const std::string url = t.ui.openedUrls()[0];
    EXPECT_EQ(url, "file://" + t.dir.path() + "/my%20books%231/%E5%A4%87%E4%BB%BD");
    for (const std::string& u : t.ui.openedUrls()) EXPECT_EQ(u, url);
}

TEST(ManuscriptBackup, RecoverSaysSoWhenTheFolderCannotBeMade) {
    BackupApp t;
    // A plain file at the folder's path stops the folder from being made, so nothing is opened and
    // one message is shown.
    Spit(t.folder(), "a file in the way");
    t.ui.chooseMenu(kMenuRecoverDrafts);
    EXPECT_TRUE(t.ui.openedUrls().empty());
    EXPECT_EQ(t.ui.messages().size(), 1u);
}

TEST(ManuscriptBackup, TickingTheOptionExplainsItAndUntickingConfirms) {
    BackupApp t;
    // Firing the event does not toggle the box; the test sets the state before each event. Ticked
    // gives the explanation, and unticked gives the confirmation.
    t.ui.fire({kMainWindow, "自动保存", EventKind::CheckClicked});
    t.ui.setChecked("自动保存", false);
    t.ui.fire({kMainWindow, "自动保存", EventKind::CheckClicked});
    EXPECT_EQ(t.ui.messageTexts(),
              (std::vector<std::string>{"使用自动备份保存后文本会逐字自动保存到软件所在目录。",
                                        "关闭成功"}));
}

TEST(ManuscriptBackup, PrintSendsTheWholeTextOnce) {
    BackupApp t;
    t.editor.setText("第一行\r\n第二行");
    t.ui.chooseMenu(kMenuPrint);
    // The second print is cancelled, so the one printed text comes from the first print.
    t.ui.cancelNextPrint();
    t.ui.chooseMenu(kMenuPrint);
    EXPECT_EQ(t.ui.printedTexts(), std::vector<std::string>{"第一行\r\n第二行"});
}

}  // namespace
}  // namespace kalamo::test
