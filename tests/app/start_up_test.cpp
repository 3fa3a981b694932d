/*
 * Drives the application's start and shut-down through AppFixture, which wires KalamoApp to the
 * recording fake window, then checks what ends up in setting.ini, the points store, the window and
 * the messages shown. Each test builds a fresh fixture and either marks the folder as installed or
 * leaves it fresh. It then seeds settings, the machine values texts["dizhi"] and numbers["fen"],
 * or command-line args. It also queues the answers to the coming message boxes with answerNext, or
 * the modal clicks with completeWizard, before calling start, so they are ready when onCreated
 * shows them. Two local helpers look at the disk directly: ReadOnlyOnDisk checks the mark that
 * shut-down leaves, and Replacements counts how often setting.ini is replaced by a rename.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "app/app_fixture.h"
#include "base/gbk.h"
#include "base/path_text.h"
#include "base/stamps.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

// Only the start of the points-mirror question is compared, through rfind(..., 0), so the rest of
// its wording can change without breaking PointsMirrorQuestion.
const char* const kMirrorQuestionStart = "注意！您的软件可能出现以下问题：";

// True only when stat succeeds and none of the owner, group or other write bits (mask 0222) is
// set. A missing path counts as not read-only; for example, mode 0444 gives true and 0644 gives
// false.
bool ReadOnlyOnDisk(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

// Counts the files renamed onto one name in a folder: each is a replacement of that file.
class Replacements {
  public:
    // The descriptor is nonblocking so count never waits. IN_CREATE is asked for only so the
    // temporary files' creations sit between renames, while count looks at IN_MOVED_TO alone. If
    // inotify_init1 fails, fd_ is -1, which watching reports.
    Replacements(const std::string& folder, std::string name)
        : fd_(inotify_init1(IN_NONBLOCK)), name_(std::move(name)) {
        // With the creations of the temporary files between them, the kernel never merges
        // two successive renames into one event.
        inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    ~Replacements() {
        // Closes only a descriptor that inotify_init1 actually returned.
        if (fd_ >= 0) close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    // Those since the last call.
    int count() {
        // The alignment lets the event headers read into this buffer be cast to inotify_event.
        alignas(inotify_event) char buffer[4096];
        int found = 0;
        ssize_t length = 0;
        // Drains every queued event. On the empty nonblocking queue, read returns -1 and the loop
        // ends, so each call counts only the events since the previous call.
        while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // A name is present only when len > 0, and it is compared exactly, so renames of
                // other files into the folder are not counted.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name) ++found;
                // Each record is the fixed header followed by len bytes of padded name, so this
                // steps to the next record.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return found;
    }

  private:
    int fd_;
    std::string name_;
};

// A folder with no setting.ini. The wizard and agreement clicks are queued before start so the
// modal wizard finishes inside onCreated, after which every panel default below must be in
// setting.ini.
TEST(StartUp, FreshFolderRunsTheWizardAndStoresThePanelDefaults) {
    AppFixture t;
    t.completeWizard();
    t.start();
    EXPECT_TRUE(t.parts.called("runFirstRunWizard"));
    EXPECT_EQ(t.ini("文本设置", "first"), "真");
    EXPECT_EQ(t.machine.texts["dizhi"], t.paths.run);
    EXPECT_TRUE(t.ui.messages().empty()) << "points 0 and no mirror: nothing to ask";
    EXPECT_EQ(t.ui.text("积分显示"), "当前积分： 0");
    // Expected section, key and value triples. The stored height and width, 838 and 1119, are the
    // same values that later tests write by hand as the current size.
    struct {
        const char *section, *key, *value;
    } stored[] = {{"软件设置", "自动保存", "真"}, {"软件设置", "积分系统00", "真"},
                  {"软件设置", "检查更新", "真"}, {"软件设置", "显示统计", "假"},
                  {"软件设置", "K服务", "假"},    {"软件设置", "状态栏", "隐藏"},
                  {"软件设置", "按钮类型", "0"},  {"文本设置", "文本颜色", "0"},
                  {"文本设置", "背景颜色", "0"},  {"软件设置", "高度", "838"},
                  {"软件设置", "宽度", "1119"}};
    // The key is printed as UTF-8 so that a failure names the setting readably.
    for (const auto& s : stored) EXPECT_EQ(t.ini(s.section, s.key), s.value) << GbkToUtf8(s.key);
    EXPECT_EQ(t.ini("软件设置", "最后一次登录"), DayStamp(t.clock.time));
    EXPECT_EQ(t.ui.windowCaption(kMainWindow), "Kalamo7—高效率写作工具 v7.3 简单·不简单");
    EXPECT_EQ(t.ui.text("版本标签"), t.ui.windowCaption(kMainWindow));
    EXPECT_EQ(t.ui.text("当前版本显示"), "当前版本号：7.3.730");
    EXPECT_EQ(t.ui.trayTip(), "Kalamo—高效率写作工具");
    EXPECT_EQ(t.ui.hotkeyKeys(), (std::vector<int>{119, 120, 112, 115}));
    EXPECT_TRUE(t.ui.dropTargetRegistered());
    // With no document open, 编辑 stays disabled and 新建 stays enabled. CommandLineFileStartsWriting
    // expects the same pair even with a file open.
    EXPECT_FALSE(t.ui.isMenuEnabled("开始/编辑"));
    EXPECT_TRUE(t.ui.isMenuEnabled("开始/新建"));
    // setting.ini stays writable during a run; only shut-down makes it read-only, as the ShutDown
    // tests check.
    EXPECT_FALSE(ReadOnlyOnDisk(t.settings.runIniPath()));
}

// Values that do not parse are not kept as they are: "600.5" is read as 600, and "abc" becomes
// 400, which is then written back.
TEST(StartUp, SecondStartAsksNothingAndKeepsTheStoredSize) {
    AppFixture t;
    t.installed();
    t.settings.writeSetting("软件设置", "高度", "600.5");
    t.settings.writeSetting("软件设置", "宽度", "abc");
    t.start();
    EXPECT_FALSE(t.parts.called("runFirstRunWizard"));
    EXPECT_EQ(t.ui.windowSize(kMainWindow), (Size{400, 600}));
    EXPECT_EQ(t.ini("软件设置", "宽度"), "400");
}

// Each write of setting.ini rewrites and flushes the whole file: start-up writes the day's
// stamp and the panel's options together, and nothing when neither changed.
TEST(StartUp, SettingIniIsReplacedAtMostOnceAndOnlyForAChange) {
    AppFixture t;
    t.installed();
    // Storing the current size beforehand leaves only the day stamp and the panel options new, so
    // the first start's single replacement cannot come from the size.
    t.settings.writeSetting("软件设置", "高度", "838");
    t.settings.writeSetting("软件设置", "宽度", "1119");
    // The watch starts after the fixture's own writes, so those are not counted.
    Replacements replaced(t.paths.run, "setting.ini");
    ASSERT_TRUE(replaced.watching());
    t.start();  // the day and the panel's defaults are new to the file
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(t.ini("软件设置", "最后一次登录"), DayStamp(t.clock.time));
    EXPECT_EQ(t.ini("软件设置", "检查更新"), "真");
    t.start();
    EXPECT_EQ(replaced.count(), 0) << "the same day, the same options";
    // A new day changes only the 最后一次登录 stamp, which alone must cause one more replacement.
    t.clock.time.day += 1;
    t.start();
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(t.ini("软件设置", "最后一次登录"), DayStamp(t.clock.time));
}

TEST(StartUp, MovedInstallationRunsTheWizardAgain) {
    AppFixture t;
    TempDir old;
    Spit(old.file("setting.ini"), "[文本设置]\r\nfirst=真\r\n");
    t.installed();
    // dizhi names the folder where the wizard last ran. When it points at another folder, even one
    // holding first=真, the wizard runs again and dizhi is rewritten to the run folder.
    t.machine.texts["dizhi"] = old.path();
    t.completeWizard();
    t.start();
    EXPECT_TRUE(t.parts.called("runFirstRunWizard"));
    EXPECT_EQ(t.machine.texts["dizhi"], t.paths.run);
}

TEST(StartUp, PointsMirrorQuestion) {
    struct Case {
        const char* name;
        std::vector<MessageAnswer> answers;
        bool reset;
    } cases[] = {
        {"yes yes", {MessageAnswer::Yes, MessageAnswer::Yes}, true},
        {"no", {MessageAnswer::No}, false},
        {"yes no", {MessageAnswer::Yes, MessageAnswer::No}, false},
    };
    for (const Case& c : cases) {
        AppFixture t;
        t.installed();
        // The points in the file (800) and the machine's copy fen (750) disagree, which raises the
        // question.
        t.storePoints(800);
        t.machine.numbers["fen"] = 750;
        // A guide in the run folder gives the No path a local file to open.
        Spit(t.paths.run + "/user-guide.html", "<p>guide</p>");
        // Answers are used in order by successive boxes. The size check below makes the boxes
        // shown exactly as many as the answers queued.
        for (MessageAnswer a : c.answers) t.ui.answerNext(a);
        t.start();
        ASSERT_EQ(t.ui.messages().size(), c.answers.size()) << c.name;
        EXPECT_EQ(t.ui.messages()[0].box.text.rfind(kMirrorQuestionStart, 0), 0u);
        EXPECT_EQ(t.ui.messages()[0].box.buttons, MessageButtons::YesNo);
        // Yes twice resets the points everywhere, and the start goes on to register its hotkeys.
        if (c.reset) {
            EXPECT_EQ(t.ui.messages()[1].box.text, "即将清零积分，该过程不可撤销。");
            EXPECT_EQ(t.k.points, 0);
            EXPECT_EQ(t.machine.numbers["fen"], 0u);
            EXPECT_EQ(TextCipher::decipher(t.settings.readPointsText(), FixedPassPhrase), "0");
            EXPECT_EQ(t.ui.text("积分显示"), "当前积分： 0");
            EXPECT_TRUE(t.ui.openedUrls().empty());
            EXPECT_EQ(t.ui.hotkeyKeys().size(), 4u);
        } else {
            ASSERT_EQ(t.ui.openedUrls().size(), 1u) << c.name;
            EXPECT_EQ(t.ui.openedUrls()[0], "file://" + t.paths.run + "/user-guide.html");
            EXPECT_TRUE(t.ui.window(kMainWindow).closed);
            EXPECT_TRUE(ReadOnlyOnDisk(t.settings.runIniPath())) << "shut-down ran";
            EXPECT_EQ(t.ini("软件设置", "最后一次登录"), DayStamp(t.clock.time));
            EXPECT_TRUE(t.ui.hotkeyKeys().empty()) << "no later step ran";
            EXPECT_FALSE(t.parts.called("applyAndSaveSettings"));
        }
    }
}

// Earlier copies of the program stored the enciphered points as their raw bytes, which for
// 10 to 99 end in a control byte: its last digit alone decides which (a tab for 17, 27, ...,
// a CR for 13, 23, ...). Such a file reads right, asks nothing, and the points are written
// back raw wherever one line holds them. Points ending in 4 end in a line feed, which split
// the line for those copies too: they were never readable.
TEST(StartUp, PointsStoredRawByEarlierCopiesLoadWithoutTheQuestion) {
    // Values ending in 4 are left out because their ciphertext holds a line feed; the assertion
    // below guards that for the listed values.
    for (int points : {10, 11, 12, 13, 15, 16, 17, 18, 19, 27, 53, 99}) {
        SCOPED_TRACE(points);
        const std::string stored = TextCipher::encipher(std::to_string(points), FixedPassPhrase);
        ASSERT_EQ(stored.find('\n'), std::string::npos);
        AppFixture t;
        t.installed();
        const std::string ini = t.settings.workingIniPath();
        const std::string line = "运行=" + stored + "\r\n";
        // The bytes are appended as a [运行情况] section straight into the working ini, bypassing
        // writePointsText, as the earlier copies stored them.
        Spit(ini, Slurp(ini) + "[运行情况]\r\n" + line);
        // fen matches the stored points, so no mirror question is expected.
        t.machine.numbers["fen"] = static_cast<std::uint32_t>(points);
        t.start();
        EXPECT_TRUE(t.ui.messages().empty());
        EXPECT_EQ(t.k.points, points);
        EXPECT_EQ(t.ui.text("积分显示"), "当前积分： " + std::to_string(points));
        t.app.points.save();
        // The raw form is expected back only when there is no CR anywhere and no trailing tab.
        // Otherwise save writes some other form, which load must still read back.
        const bool oneLineHoldsIt = stored.find('\r') == std::string::npos && stored.back() != '\t';
        EXPECT_EQ(Slurp(ini).find(line) != std::string::npos, oneLineHoldsIt) << "written raw";
        // Clearing the points first proves that load, not the earlier start, supplies the value.
        t.k.points = 0;
        t.app.points.load();
        EXPECT_EQ(t.k.points, points) << "read back";
    }
}

// Points are read from paths.work, not the run folder. The other folder holds none, which reads as
// 0 against fen 1234, so the question appears and the two Yes answers reset.
TEST(StartUp, PointsComeFromTheWorkingDirectory) {
    AppFixture t;
    TempDir elsewhere;
    t.installed();
    t.storePoints(1234);
    t.machine.numbers["fen"] = 1234;
    t.paths.work = elsewhere.path();
    t.ui.answerNext(MessageAnswer::Yes);
    t.ui.answerNext(MessageAnswer::Yes);
    t.start();
    EXPECT_EQ(t.ui.messages().size(), 2u) << "the other folder holds no points, so they differ";
    EXPECT_EQ(t.k.points, 0);
    // Switching back to the run folder shows the reset touched only the working folder's points.
    t.paths.work = t.paths.run;
    EXPECT_EQ(TextCipher::decipher(t.settings.readPointsText(), FixedPassPhrase), "1234")
        << "the program folder's points are not touched";
}

TEST(StartUp, ExtendedOptionsNeedFiveHundredPoints) {
    // 499 and 500 sit on either side of the threshold: the extended label and its four controls
    // show only from 500 up.
    for (int points : {499, 500}) {
        AppFixture t;
        t.installed();
        t.storePoints(points);
        t.machine.numbers["fen"] = static_cast<std::uint32_t>(points);
        t.start();
        bool shown = points >= 500;
        EXPECT_EQ(t.ui.text("积分显示"), "当前积分： " + std::to_string(points));
        EXPECT_EQ(t.ui.text("网站类标签5"), shown ? "扩展设置" : "扩展设置（积分大于500可见）");
        for (const char* c : {"K服务", "积分系统", "是否检查更新", "进入个性化"})
            EXPECT_EQ(t.ui.isVisible(c), shown) << points << " " << GbkToUtf8(c);
    }
}

TEST(StartUp, FestivalGreetingOnlyOnThe28th) {
    for (int day : {27, 28, 29}) {
        AppFixture t;
        t.installed();
        t.clock.time.day = day;
        t.start();
        bool festival = day == 28;
        // The greeting is checked by prefix on the 标题栏 text, while the window caption and the
        // version label must stay the same on every day.
        EXPECT_EQ(t.ui.text("标题栏").rfind("今天是K软件节", 0) == 0, festival) << day;
        EXPECT_EQ(t.ui.windowCaption(kMainWindow), "Kalamo7—高效率写作工具 v7.3 简单·不简单");
        EXPECT_EQ(t.ui.text("版本标签"), "Kalamo7—高效率写作工具 v7.3 简单·不简单");
    }
}

TEST(StartUp, OptionsAreLoadedByTheirOwnRules) {
    // The stored values are mostly not the usual words, and the results differ by key. 积分系统00 set
    // to "false" still leaves 积分系统 checked and is rewritten as 真, 自动保存 set to "true" stays
    // unchecked, and the full-width "２" gives index 2.
    AppFixture t;
    t.installed();
    t.settings.writeSetting("软件设置", "积分系统00", "false");
    t.settings.writeSetting("软件设置", "自动保存", "true");
    t.settings.writeSetting("软件设置", "检查更新", "假");
    t.settings.writeSetting("软件设置", "透明化", "真");
    t.settings.writeSetting("软件设置", "显示统计", "真");
    t.settings.writeSetting("软件设置", "状态栏", "显示");
    t.settings.writeSetting("软件设置", "键盘音", "２");
    t.settings.writeSetting("文本设置", "大字体模式", "真");
    t.start();
    EXPECT_TRUE(t.ui.isChecked("积分系统"));
    EXPECT_FALSE(t.ui.isChecked("自动保存"));
    EXPECT_FALSE(t.ui.isChecked("是否检查更新"));
    EXPECT_FALSE(t.parts.called("checkForUpdate"));
    EXPECT_TRUE(t.ui.isChecked("透明化选择"));
    EXPECT_EQ(t.ui.windowOpacity(kMainWindow), 220);
    EXPECT_TRUE(t.ui.isMenuChecked("开始/字数统计"));
    EXPECT_TRUE(t.ui.isVisible("状态条1"));
    EXPECT_EQ(t.ui.listIndex("键盘音"), 2);
    EXPECT_FALSE(t.ui.isChecked("大字体"));
    EXPECT_EQ(t.editor.fontSize(), 16);
    EXPECT_EQ(t.ini("软件设置", "积分系统00"), "真") << "everything is written back";
}

TEST(StartUp, CommandLineFileStartsWriting) {
    // The title is the file name up to its first dot, so "第一章.初稿.txt" gives "第一章" and ".txt" gives
    // nothing, which shows the temporary-text header. A LF file is shown with CRLF but keeps
    // LineEnd::Lf as its format.
    struct Case {
        const char* name;  // UTF-8 file name, made in the temp folder
        std::string bytes;
        std::string title;  // GBK; empty: the temporary-text header
        std::string editor;
        // {} is the default TextFormat.
        TextFormat format;
        // Expected documentCut, which is set for raw.txt, whose NUL leaves only "a" in the editor.
        bool cut;
    } cases[] = {
        {"第一章.初稿.txt", "正文\r\n", "第一章", "正文\r\n", {}, false},
        {"my.notes.txt", "UTF-8 \xE4\xB8\xAD", "my", "UTF-8 中", {TextEncoding::Utf8}, false},
        {"README", "\xEF\xBB\xBFplain", "README", "plain", {TextEncoding::Utf8Bom}, false},
        {".txt", "x", "", "x", {}, false},
        {"raw.txt", std::string("a\0b\xFF", 4), "raw", "a", {}, true},
        {"lf.txt", "一\n二\n", "lf", "一\r\n二\r\n", {TextEncoding::Gbk, LineEnd::Lf}, false},
    };
    for (const Case& c : cases) {
        AppFixture t;
        t.installed();
        // Names are GBK in the table and converted to UTF-8 for the file system.
        std::string path = t.dir.file(GbkToUtf8(c.name));
        Spit(path, c.bytes);
        t.k.args = {path};
        t.start();
        EXPECT_TRUE(t.k.writing.on) << c.name;
        if (c.title.empty())
            EXPECT_EQ(t.ui.text("章节名称").rfind("临时文本： 产生于", 0), 0u)
                << c.name << " " << GbkToUtf8(t.ui.text("章节名称"));
        else
            EXPECT_EQ(t.ui.text("章节名称"), c.title) << c.name;
        EXPECT_EQ(t.editor.text(), c.editor) << c.name;
        EXPECT_EQ(t.k.writing.documentFormat.encoding, c.format.encoding) << c.name;
        EXPECT_EQ(t.k.writing.documentFormat.lineEnd, c.format.lineEnd) << c.name;
        EXPECT_EQ(t.k.writing.documentCut, c.cut) << c.name;
        EXPECT_TRUE(t.k.writing.openedFromFile);
        EXPECT_EQ(t.k.writing.currentDocumentPath, path);
        EXPECT_FALSE(t.ui.isMenuEnabled("开始/编辑"));
        EXPECT_TRUE(t.ui.isMenuEnabled("开始/新建"));
    }
}

// What a file manager or a stale shortcut may hand over. Nothing starts, so nothing can be
// saved over the path; a FIFO must not keep the start waiting for a writer.
TEST(StartUp, ACommandLinePathThatCannotBeReadIsSaidAndStartsNothing) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"gone.txt", [](const std::string&) {}},
        {"folder.txt", [](const std::string& p) { mkdir(p.c_str(), 0755); }},
        {"pipe.txt", [](const std::string& p) { mkfifo(p.c_str(), 0644); }},
        {"dangling.txt", [](const std::string& p) { symlink((p + ".gone").c_str(), p.c_str()); }},
        {"locked.txt",
         [](const std::string& p) {
             // Mode 0 makes the file unreadable for any user but root.
             Spit(p, "secret");
             chmod(p.c_str(), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture t;
        t.installed();
        const std::string path = t.dir.file(c.name);
        c.make(path);
        if (std::string(c.name) == "locked.txt" && geteuid() == 0) continue;  // root reads it
        struct stat before {};
        // lstat is used rather than stat so that the dangling link and the FIFO are seen as
        // themselves. existed records whether anything was at the path before the start.
        const bool existed = lstat(path.c_str(), &before) == 0;
        t.k.args = {path};
        // One Ok is queued for the single report.
        t.ui.answerNext(MessageAnswer::Ok);
        t.start();
        ASSERT_EQ(t.ui.messages().size(), 1u);
        EXPECT_EQ(t.ui.messages()[0].box.text, "无法读取文件：" + GbkFromNativeName(path) +
                                                   "\r\n它不存在、不是普通文件或者没有读取权限。");
        EXPECT_FALSE(t.k.writing.on);
        EXPECT_FALSE(t.k.writing.openedFromFile);
        EXPECT_EQ(t.k.writing.currentDocumentPath, "");
        EXPECT_EQ(t.ui.text("章节名称"), "");
        // Quitting must ask nothing, since no text was started.
        t.ui.chooseMenu("开始/退出");
        EXPECT_EQ(t.ui.messages().size(), 1u) << "closing asks nothing";
        EXPECT_TRUE(t.ui.window(kMainWindow).closed);
        struct stat after {};
        // The same presence, inode and mode after quitting show that the path was neither replaced
        // nor rewritten.
        ASSERT_EQ(lstat(path.c_str(), &after) == 0, existed) << "nothing written";
        if (existed) {
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
    }
}

TEST(StartUp, BadSettingsFilesNeverStopTheStart) {
    std::string random;
    // The bytes are fixed but spread out: 7919 is odd, so i steps through every residue modulo
    // 256. For example, i=0 gives 13 and i=1 gives 7932%256=252.
    for (int i = 0; i < 4096; ++i) random.push_back(static_cast<char>((i * 7919 + 13) % 256));
    std::string longLine = "[软件设置]\r\n高度=" + std::string(100 * 1024, '7') + "\r\n";
    for (const std::string& content : {random, longLine}) {
        AppFixture t;
        // Written where the run reads setting.ini, with no wizard mark, so the wizard is completed
        // as well.
        Spit(t.settings.runIniPath(), content);
        t.completeWizard();
        t.start();
        EXPECT_TRUE(t.ui.window(kMainWindow).visible);
        Size size = t.ui.windowSize(kMainWindow);
        EXPECT_GE(size.width, 400);
        EXPECT_GE(size.height, 400);
    }
}

// Unreadable points text reads as 0, which differs from fen 300, so the two Yes answers reset.
TEST(StartUp, GarbledPointsReadAsZeroAndRaiseTheQuestion) {
    AppFixture t;
    t.installed();
    t.settings.writePointsText("\x01\x7F garbage");
    t.machine.numbers["fen"] = 300;
    t.ui.answerNext(MessageAnswer::Yes);
    t.ui.answerNext(MessageAnswer::Yes);
    t.start();
    EXPECT_EQ(t.ui.messages().size(), 2u);
    EXPECT_EQ(t.k.points, 0);
}

// A size from a bigger screen, or an older run that stored a maximised window, must not
// open a window that runs off this screen.
TEST(StartUp, WindowFitsOnTheScreen) {
    // A stored 1920x1080 on a 1280x776 work area starting at y 24: the window shrinks to the area
    // and moves to its corner (0, 24).
    AppFixture t;
    t.installed();
    t.ui.screen = {0, 24, 1280, 776};
    t.settings.writeSetting("软件设置", "宽度", "1920");
    t.settings.writeSetting("软件设置", "高度", "1080");
    t.ui.moveWindow(kMainWindow, 50, 50);
    t.start();
    const Rect place = t.ui.windowGeometry(kMainWindow);
    EXPECT_EQ(place.width, 1280);
    EXPECT_EQ(place.height, 776);
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 24);
}

// A later copy opens a step aside from the copies before it, back up where the screen ends;
// the size stays the stored one.
TEST(StartUp, ALaterCopyOpensAStepAside) {
    // The table holds copies 1 and 2 at 82 and 114, a step of 32 from 50,50. Copy 1 on a 1200-wide
    // screen gets x 18 while y stays 82, and on a screen the size of the window it gets 0,0.
    const struct {
        int copy;
        Rect screen;
        int x, y;
    } cases[] = {
        {0, {0, 0, 1920, 1080}, 50, 50},   {1, {0, 0, 1920, 1080}, 82, 82},
        {2, {0, 0, 1920, 1080}, 114, 114}, {1, {0, 0, 1200, 1080}, 18, 82},
        {1, {0, 0, 1119, 838}, 0, 0},
    };
    for (const auto& c : cases) {
        AppFixture t;
        t.installed();
        t.ui.screen = c.screen;
        t.k.copyIndex = c.copy;
        t.settings.writeSetting("软件设置", "宽度", "1119");
        t.settings.writeSetting("软件设置", "高度", "838");
        t.ui.moveWindow(kMainWindow, 50, 50);
        t.start();
        const Rect place = t.ui.windowGeometry(kMainWindow);
        EXPECT_EQ(place.x, c.x) << "copy " << c.copy << " on " << c.screen.width;
        EXPECT_EQ(place.y, c.y) << "copy " << c.copy << " on " << c.screen.width;
        // The width stays the stored 1119 unless the screen is narrower.
        EXPECT_EQ(place.width, std::min(1119, c.screen.width));
    }
}

// The close button runs shut-down: setting.ini is made read-only and the tray icon is removed.
TEST(ShutDown, LeavesSettingsReadOnlyAndRemovesTheTray) {
    AppFixture t;
    t.installed();
    t.start();
    EXPECT_TRUE(t.ui.hasTrayIcon());
    t.ui.fire({kMainWindow, "关闭按钮", EventKind::LeftPress});
    EXPECT_TRUE(ReadOnlyOnDisk(t.settings.runIniPath()));
    EXPECT_FALSE(t.ui.hasTrayIcon());
}

// Two copies on one folder: the one that ends first marks setting.ini read-only while the
// other still runs, and the running one loses none of its writes to that mark.
TEST(ShutDown, AnEndedCopyCostsTheRunningOneNoWrite) {
    AppFixture a;
    a.installed();
    a.start();
    AppFixture b;
    // b shares a's run and working folder and its dizhi, so its close marks the shared setting.ini
    // read-only.
    b.paths.run = b.paths.work = a.paths.run;
    b.machine.texts["dizhi"] = a.paths.run;
    b.start();
    b.ui.fire({kMainWindow, "关闭按钮", EventKind::LeftPress});
    ASSERT_TRUE(ReadOnlyOnDisk(a.settings.runIniPath()));

    // Each step below writes something: the size, the panel's options, the 新手6 flag from the menu,
    // and the awarded points. All must reach the file despite the read-only mark.
    a.ui.resizeWindow(kMainWindow, {901, 702});
    a.ui.setChecked("自动保存", !a.ui.isChecked("自动保存"));
    const std::string autoSave = a.ui.isChecked("自动保存") ? "真" : "假";
    a.ui.click("保存设置");  // "确定"
    a.ui.chooseMenu(kMenuNewShoppingList);
    a.app.points.award(7);
    EXPECT_EQ(a.ini("软件设置", "宽度"), "901");
    EXPECT_EQ(a.ini("软件设置", "高度"), "702");
    EXPECT_EQ(a.ini("软件设置", "自动保存"), autoSave);
    EXPECT_EQ(a.ini("软件设置", "新手6"), "真");
    EXPECT_EQ(TextCipher::decipher(a.settings.readPointsText(), FixedPassPhrase), "7");
}

// A file that was opened and left unchanged closes with no question and no save dialog.
TEST(ShutDown, OpenedFileUnchangedAsksNothing) {
    AppFixture t;
    t.installed();
    Spit(t.dir.file("a.txt"), "text");
    t.k.args = {t.dir.file("a.txt")};
    t.start();
    t.ui.chooseMenu("开始/退出");
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_TRUE(t.ui.dialogs().empty());
}

TEST(ShutDown, DiaryIsStampedAndUnsavedTextMayBeDropped) {
    AppFixture t;
    t.installed();
    t.start();
    t.ui.chooseMenu("开始/新建/日记");
    // nullopt answers the save dialog that quitting offers, dropping the text, yet the diary day
    // is still stamped.
    t.ui.chooseNextFile(std::nullopt);
    t.ui.chooseMenu("开始/退出");
    EXPECT_EQ(t.ini("日记", "最后一次日记"), DayStamp(t.clock.time));
    EXPECT_EQ(t.ui.dialogs().size(), 1u) << "new text always offers the save dialog";
    EXPECT_TRUE(t.ui.window(kMainWindow).closed);
}

// The report "文本仍保留在编辑框中" must stay true: the window does not close.
TEST(ShutDown, AFailedSaveKeepsTheWindowOpenWithTheText) {
    AppFixture t;
    t.installed();
    const std::string path = t.dir.file("a.txt");
    Spit(path, "正文");
    t.k.args = {path};
    t.start();
    // Appending 续 at the end makes the text differ from the file.
    t.editor.setSelectionStart(t.editor.textLength());
    t.editor.replaceSelection("续");
    // With the file read-only, the save after Yes fails.
    chmod(path.c_str(), 0444);
    t.ui.answerNext(MessageAnswer::Yes);
    t.ui.fire({kMainWindow, "关闭按钮", EventKind::LeftPress});
    EXPECT_FALSE(t.ui.window(kMainWindow).closed);
    EXPECT_TRUE(t.k.writing.on);
    EXPECT_FALSE(t.k.ending);
    EXPECT_EQ(t.editor.text(), "正文续");
    EXPECT_TRUE(t.ui.hasTrayIcon());
    // No shut-down step ran, so setting.ini stays writable.
    EXPECT_FALSE(ReadOnlyOnDisk(t.settings.runIniPath()));

    // Once the file is writable again, the same Yes saves it and the window closes.
    chmod(path.c_str(), 0644);
    t.ui.answerNext(MessageAnswer::Yes);
    t.ui.chooseMenu("开始/退出");
    EXPECT_TRUE(t.ui.window(kMainWindow).closed);
    EXPECT_EQ(Slurp(path), "正文续");
}

// A terminate request asks nothing. It writes the unsaved text into 备份 under the chapter title,
// with the title as the first line, then shuts down as usual.
TEST(ShutDown, AnEndTheSystemAsksForKeepsUnsavedTextWithoutAsking) {
    AppFixture t;
    t.installed();
    t.start();
    t.ui.setText("章节名称", "第三章");
    t.ui.fire({kMainWindow, "开始书写按钮", EventKind::Click});
    t.editor.replaceSelection("未保存的字");
    t.ui.fire({kMainWindow, {}, EventKind::TerminateRequested});
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_TRUE(t.ui.dialogs().empty());
    EXPECT_TRUE(t.ui.window(kMainWindow).closed);
    EXPECT_EQ(Slurp(t.dir.file(GbkToUtf8("备份/第三章.txt"))), "第三章\r\n未保存的字");
    EXPECT_TRUE(ReadOnlyOnDisk(t.settings.runIniPath()));
    EXPECT_FALSE(t.ui.hasTrayIcon());
}

}  // namespace
}  // namespace kalamo::test
