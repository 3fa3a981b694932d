/*
 * Checks that text left by a run that never reached an orderly end is offered back when a later
 * run starts. Each case builds a first RunInFolder, writes through the app and leaves it without
 * ending it. A second RunInFolder on the same folder is then handed the first run's noted bytes as
 * its abandoned list. Calling onShown on that second run must ask kOffer once for each abandoned
 * run until one is answered Yes, and the answer decides whether the editor reopens. The last test
 * shows that each orderly end clears the marker and that an open document leaves the abandoned
 * notes untaken.
 */
#include "writing/crash_recovery.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/app_fixture.h"
#include "cipher/text_cipher.h"
#include "core/backup_files.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

// The question expected for each abandoned run; the tests compare it whole against messageTexts.
constexpr const char* kOffer = "上次Kalamo没有正常退出，有尚未保存的文字…是否恢复？";

// Markers in memory: what a run noted, and the notes a start finds of runs that are gone.
class MemoryRunMarker : public RunMarker {
  public:
    // True from begin until end; tests read it to tell whether the run reached an orderly end.
    bool running = false;
    // The last bytes passed to note, each call replacing the one before; a later run is fed these
    // as its abandoned list.
    std::string noted;
    std::vector<std::string> abandoned;
    bool begin(const std::string&) override { return running = true; }
    void note(const std::string& bytes) override { noted = bytes; }
    void end() override { running = false; }
    // Hands the list over and leaves it empty, so a second call returns nothing; a list still
    // holding its entry shows it was never taken.
    std::vector<std::string> takeAbandoned(const std::string&) override {
        return std::exchange(abandoned, {});
    }
};

// Each construction is a fresh app run in the given folder, so two of them on one folder act as a
// run and the one after it.
struct RunInFolder : AppFixture {
    explicit RunInFolder(const std::string& run) {
        paths.run = run;
        // The marker is wired before installed() and start(), so the begin during start already
        // reaches it.
        k.s.runs = &marker;
        installed();
        // Autosave is on for every run here; the test of several abandoned runs expects backup
        // files for chapters typed this way.
        settings.writeSetting("软件设置", "自动保存", "真");
        start();
        // Messages from start are dropped, so the comparisons below see only the recovery
        // question.
        ui.clearMessages();
    }
    void type(const std::string& gbk) {
        // Appends to the editor's GBK text, then lets the change be handled as after a pause in
        // typing.
        editor.setText(editor.text() + gbk);
        changeAndPause();
    }
    MemoryRunMarker marker;
};

TEST(CrashRecovery, TheTextOfARunThatDidNotEndInOrderIsOfferedBack) {
    struct Case {
        const char* name;
        std::function<void(RunInFolder&)> write;  // the first run, until it is killed
        MessageAnswer answer;
        bool offered;
        // For example "第一章\r\n被杀前写的": the title line, CRLF, then what was typed.
        std::string reopened;  // the editor's text after the answer; empty: not reopened
    };
    const Case cases[] = {
        {"a new text",
         [](RunInFolder& r) {
             r.ui.setText("章节名称", "第一章");
             r.app.modes.StartArticle();
             r.type("被杀前写的");
         },
         MessageAnswer::Yes, true, "第一章\r\n被杀前写的"},
        {"否 leaves it in the backup",
         [](RunInFolder& r) {
             r.ui.setText("章节名称", "第一章");
             r.app.modes.StartArticle();
             r.type("被杀前写的");
         },
         MessageAnswer::No, true, ""},
        {"an opened file with unsaved changes",
         [](RunInFolder& r) {
             Spit(r.dir.file("第一章.txt"), "第一章\r\n存过的");
             r.app.opener.OpenDocument(r.dir.file("第一章.txt"));
             r.type("没存的");
         },
         MessageAnswer::Yes, true, "第一章\r\n存过的没存的"},
        {"an enciphered document",
         [](RunInFolder& r) {
             Spit(r.dir.file("日记.kmt"), r.parts.encipher("日记", "口令"));
             r.parts.passwordToSet = "口令";
             r.app.opener.OpenDocument(r.dir.file("日记.kmt"));
             r.type("秘密");
         },
         MessageAnswer::Yes, true, "日记秘密"},
        {"a text its file holds as it is",
         [](RunInFolder& r) {
             Spit(r.dir.file("第一章.txt"), "第一章\r\n存过的");
             r.app.opener.OpenDocument(r.dir.file("第一章.txt"));
             // The file is opened and paused over but not edited, so its text matches the file and
             // nothing is offered.
             r.changeAndPause();
         },
         MessageAnswer::Yes, false, ""},
        {"a session that ended in a save",
         [](RunInFolder& r) {
             r.ui.setText("章节名称", "第一章");
             r.app.modes.StartArticle();
             r.type("存好了");
             // Stopping with a chosen file saves and ends writing, so the run leaves nothing to
             // recover.
             r.ui.chooseNextFile(r.dir.file("第一章.txt"));
             r.app.modes.ToggleWriting(false);
             EXPECT_FALSE(r.k.writing.on);
         },
         MessageAnswer::Yes, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        // Never ended in order; running being true shows start already called begin.
        RunInFolder killed(folder.path());
        EXPECT_TRUE(killed.marker.running);
        c.write(killed);

        RunInFolder next(folder.path());
        next.marker.abandoned = {killed.marker.noted};
        // Set before onShown, so any password asked while restoring gets the one the first run
        // used.
        next.parts.passwordToSet = "口令";
        // An answer is queued only when the question is expected.
        if (c.offered) next.ui.answerNext(c.answer);
        next.app.onShown();
        const std::vector<std::string> asked = next.ui.messageTexts();
        EXPECT_EQ(asked, c.offered ? std::vector<std::string>{kOffer} : std::vector<std::string>{});
        // Writing is on after onShown exactly when text was reopened.
        EXPECT_EQ(next.k.writing.on, !c.reopened.empty());
        if (c.reopened.empty()) continue;
        EXPECT_EQ(next.editor.text(), c.reopened);
        EXPECT_EQ(next.ui.text("章节名称"), killed.ui.text("章节名称"));
        // A new document: saving asks where, and an enciphered one stays enciphered.
        EXPECT_TRUE(next.k.writing.currentDocumentPath.empty());
        EXPECT_EQ(next.k.writing.documentEnciphered, killed.k.writing.documentEnciphered);
    }
}

// Three killed runs in one folder leave three notes. Answering No and then Yes reopens the second,
// so the third is never asked. Both the declined first and the unasked third keep their backup
// files.
TEST(CrashRecovery, TheRunsThatDiedAreOfferedInTurnUntilOneIsOpened) {
    TempDir folder;
    std::vector<std::string> notes;
    for (const char* title : {"第一章", "第二章", "第三章"}) {
        RunInFolder killed(folder.path());
        killed.ui.setText("章节名称", title);
        killed.app.modes.StartArticle();
        killed.type("没存");
        notes.push_back(killed.marker.noted);
    }
    RunInFolder next(folder.path());
    next.marker.abandoned = notes;
    next.ui.answerNext(MessageAnswer::No);
    next.ui.answerNext(MessageAnswer::Yes);
    next.app.onShown();
    EXPECT_EQ(next.ui.messages().size(), 2u);
    EXPECT_EQ(next.editor.text(), "第二章\r\n没存");
    EXPECT_TRUE(next.files.isFile(BackupFilePath(folder.path(), "第一章")));
    EXPECT_TRUE(next.files.isFile(BackupFilePath(folder.path(), "第三章")));
}

// Two orderly ends: closing the main window after the save dialog is cancelled, and a terminate
// request. Each must leave the marker not running.
TEST(CrashRecovery, EveryOrderlyEndRemovesTheMarkerAndAnOpenDocumentDefersTheOffer) {
    const std::function<void(RunInFolder&)> ends[] = {
        [](RunInFolder& r) {
            r.ui.chooseNextFile(std::nullopt);
            r.ui.closeWindow(kMainWindow);
        },
        [](RunInFolder& r) {
            r.ui.fire({kMainWindow, {}, EventKind::TerminateRequested});
        },
    };
    for (const auto& end : ends) {
        TempDir folder;
        RunInFolder run(folder.path());
        run.ui.setText("章节名称", "第一章");
        run.app.modes.StartArticle();
        run.type("字");
        end(run);
        EXPECT_FALSE(run.marker.running);
    }
    // Started with a file to open: writing is on, so the offer waits for a later start.
    TempDir folder;
    RunInFolder run(folder.path());
    run.ui.setText("章节名称", "第一章");
    run.app.modes.StartArticle();
    // Writing is already on here, so onShown must ask nothing and leave this note in place for a
    // later start.
    run.marker.abandoned = {"whatever"};
    run.app.onShown();
    EXPECT_TRUE(run.ui.messages().empty());
    EXPECT_EQ(run.marker.abandoned.size(), 1u);
}

}  // namespace
}  // namespace kalamo::test
