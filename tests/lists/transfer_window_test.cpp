#include "lists/transfer_window.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/app_fixture.h"
#include "cipher/text_cipher.h"
#include "platform/linux/linux_transfer_folder.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

std::string In(const char* control) {
    return std::string(kTransferWindow) + "." + control;
}

const char kWaiting[] =
    "建立连接成功，请打开接收方的K穿越功能并选择接收。传输结束前不要关闭本窗口。传输失败可以再试"
    "一次";

// One running copy of the program with writing on, its transfer folder named by the
// environment as the real program's is.
struct Copy {
    explicit Copy(const std::string& folder) : a(MakeApp(folder)) {
        a->k.writing.on = true;
        a->editor.setEnabled(true);
        a->editor.setText("");
    }
    static std::unique_ptr<AppFixture> MakeApp(const std::string& folder) {
        setenv("KALAMO_TRANSFER_DIR", folder.c_str(), 1);
        auto app = std::make_unique<AppFixture>();
        unsetenv("KALAMO_TRANSFER_DIR");
        return app;
    }
    void open() { a->ui.chooseMenu(kMenuTransfer); }
    void send(bool v2) {
        open();
        a->ui.click(In(v2 ? "保存设置2" : "保存设置1"));
    }
    void receive(bool v2) { a->ui.click(In(v2 ? "保存设置4" : "保存设置3")); }
    void poll() { a->ui.fire({kTransferWindow, "时钟1", EventKind::TimerTick}); }
    void clockTick() { a->ui.fire({kMainWindow, "时钟2", EventKind::TimerTick}); }
    std::string status() const { return a->ui.text(In("提示")); }
    bool shown() const { return a->ui.isWindowVisible(kTransferWindow); }

    std::unique_ptr<AppFixture> a;
};

struct TransferTest : testing::Test {
    // The name on disk is UTF-8, as every other program on the machine spells it.
    std::string file() const {
        return shared.path() + "/" + reinterpret_cast<const char*>(u8"k穿越.txt");
    }
    bool fileThere() const { return access(file().c_str(), F_OK) == 0; }

    TempDir shared;
    Copy sender{shared.path()};
    Copy receiver{shared.path()};
};

TEST_F(TransferTest, V1IntoTheCaretOfAWritingReceiverThenTheSenderReportsSuccess) {
    const std::string text = "第一章\r\n他说：“你好”。";
    sender.a->editor.setText(text);
    sender.send(false);
    EXPECT_EQ(sender.status(), kWaiting);
    EXPECT_EQ(sender.a->ui.timerPeriod(In("时钟1")), 500);
    EXPECT_EQ(Slurp(file()), text);
    sender.poll();
    EXPECT_EQ(sender.status(), kWaiting);

    receiver.a->editor.setText("abcdef");
    receiver.a->editor.setSelectionStart(4);
    receiver.clockTick();
    ASSERT_TRUE(receiver.shown());
    receiver.receive(false);
    EXPECT_EQ(receiver.a->editor.text(), "abcd" + text + "ef");
    EXPECT_EQ(receiver.a->editor.selectionStart(), 4 + text.size());
    EXPECT_FALSE(receiver.shown());
    EXPECT_FALSE(fileThere());

    sender.poll();
    EXPECT_EQ(sender.status(), "恭喜您，传输完成！");
    EXPECT_EQ(sender.a->ini("软件设置", "新手3"), "真");
    EXPECT_EQ(sender.a->ui.timerPeriod(In("时钟1")), 0);
}

// The receiver, a second copy, opens its window a step aside from the sender's, so that the
// person sees two windows.
TEST_F(TransferTest, TheReceiversWindowOpensAsideFromTheSenders) {
    receiver.a->k.copyIndex = 1;
    sender.a->editor.setText("你好");
    sender.send(false);
    receiver.clockTick();
    ASSERT_TRUE(receiver.shown());
    const Rect sent = sender.a->ui.windowGeometry(kTransferWindow);
    const Rect received = receiver.a->ui.windowGeometry(kTransferWindow);
    EXPECT_EQ(received.x, sent.x + kCopyStep);
    EXPECT_EQ(received.y, sent.y + kCopyStep);
}

// Received while writing is off, the text starts a text of its own: editable, and saved
// as it came.
TEST_F(TransferTest, V2ToAStoppedReceiverStartsATextThatSaves) {
    const std::string text = "密文传送\r\n第二行";
    sender.a->editor.setText(text);
    sender.send(true);
    EXPECT_EQ(Slurp(file()), TextCipher::encipher(text, TransferPassPhrase));

    AppFixture& r = *receiver.a;
    r.k.writing.on = false;
    r.editor.setEnabled(false);
    receiver.clockTick();
    EXPECT_FALSE(receiver.shown());  // the watch waits for writing
    receiver.open();
    receiver.receive(true);
    EXPECT_EQ(r.editor.text(), text);
    EXPECT_EQ(r.ui.text("章节名称"), "K穿越文档  产生于：2016年1月31日9时5分7秒    by：Kalamo");
    EXPECT_EQ(receiver.status(), "完成！");
    EXPECT_TRUE(receiver.shown());
    EXPECT_FALSE(fileThere());
    EXPECT_TRUE(r.k.writing.on);
    EXPECT_TRUE(r.editor.isEnabled());
    EXPECT_EQ(r.editor.selectionStart(), text.size());

    const std::string saved = r.dir.file("received.txt");
    r.ui.chooseNextFile(saved);
    r.ui.click("开始书写按钮");
    EXPECT_EQ(Slurp(saved), text);
    EXPECT_FALSE(r.k.writing.on);
}

TEST_F(TransferTest, VersionMismatchGivesGarbledTextNotAFailure) {
    sender.a->editor.setText("abc");
    sender.send(false);
    receiver.open();
    receiver.receive(true);
    const std::string garbled = TextCipher::decipher("abc", TransferPassPhrase);
    EXPECT_EQ(receiver.a->editor.text(), garbled.substr(0, garbled.find('\0')));
    EXPECT_NE(receiver.a->editor.text(), "abc");
    EXPECT_EQ(receiver.status(), "完成！");
}

TEST_F(TransferTest, ClosingTheSenderTakesTheFileAway) {
    sender.a->editor.setText("留下");
    sender.send(false);
    sender.a->ui.closeWindow(kTransferWindow);
    EXPECT_FALSE(fileThere());
    EXPECT_EQ(sender.a->ui.timerPeriod(In("时钟1")), 0);

    receiver.a->k.writing.on = false;
    receiver.a->editor.setText("原文");
    receiver.open();
    receiver.receive(false);
    EXPECT_EQ(receiver.status(), "未发现支持K穿越软件");
    EXPECT_EQ(receiver.a->editor.text(), "原文");

    receiver.a->k.writing.on = true;
    receiver.receive(true);
    EXPECT_EQ(receiver.a->editor.text(), "原文");
    EXPECT_EQ(receiver.status(), "完成！");
    EXPECT_FALSE(receiver.shown());
}

// The program ending with its transfer window open closes the window with it.
TEST_F(TransferTest, EndingTheSenderTakesTheFileAway) {
    sender.send(false);
    ASSERT_TRUE(fileThere());
    sender.a->app.onTerminateRequested();
    EXPECT_FALSE(fileThere());
}

TEST_F(TransferTest, SendingNeedsWritingAndAWritableFolder) {
    sender.a->k.writing.on = false;
    sender.send(false);
    EXPECT_EQ(sender.status(), "编辑器可能处于不可用的状态");
    EXPECT_FALSE(fileThere());

    // A text no receiver would take is not sent to wait for ever.
    sender.a->k.writing.on = true;
    sender.a->editor.setText(std::string(TransferWindow::kMaxBytes + 1, 'a'));
    sender.send(false);
    EXPECT_EQ(sender.status(), "文本太大，无法用K穿越传输");
    EXPECT_FALSE(fileThere());
    EXPECT_EQ(sender.a->ui.timerPeriod(In("时钟1")), 0);

    // A folder that is a file: the failure is told, and no poll claims a success.
    Spit(shared.file("plain"), "x");
    Copy blocked(shared.file("plain"));
    blocked.send(false);
    EXPECT_EQ(blocked.status(), "发送失败：无法写入传输文件，请检查K穿越的传输文件夹");
    EXPECT_EQ(blocked.a->ui.timerPeriod(In("时钟1")), 0);

    // A named folder that does not exist yet is made.
    Copy fresh(shared.file("new/deeper"));
    fresh.send(false);
    EXPECT_EQ(fresh.status(), kWaiting);
}

TEST_F(TransferTest, ServiceOffRefusesTheMenuAndNeverOpensByItself) {
    sender.a->editor.setText("等待");
    sender.send(false);
    receiver.a->ui.setChecked("K服务", true);
    receiver.open();
    ASSERT_EQ(receiver.a->ui.messageTexts().size(), 1u);
    EXPECT_EQ(receiver.a->ui.messages()[0].box.text, "K穿越服务被关闭，请在设置中打开才能使用");
    EXPECT_FALSE(receiver.shown());
    receiver.clockTick();
    EXPECT_FALSE(receiver.shown());
    EXPECT_EQ(receiver.a->ui.messages().size(), 1u);
    EXPECT_TRUE(fileThere());
    sender.poll();
    EXPECT_EQ(sender.status(), kWaiting);
}

// Files left in the folder by something other than a sender: defined results, nothing read
// or written through a link.
TEST_F(TransferTest, BadFilesInTheFolder) {
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    noise[100] = '\0';
    Spit(file(), noise);
    receiver.open();
    receiver.receive(false);
    EXPECT_EQ(receiver.a->editor.text(), noise.substr(0, noise.find('\0')));
    EXPECT_FALSE(fileThere());

    Spit(file(), std::string(20u << 20, 'a'));
    receiver.a->editor.setText("原文");
    receiver.open();
    receiver.receive(false);
    EXPECT_EQ(receiver.status(), "传输文件过大或无法读取，没有接收");
    EXPECT_EQ(receiver.a->editor.text(), "原文");
    EXPECT_TRUE(receiver.shown());
    receiver.a->ui.closeWindow(kTransferWindow);
    EXPECT_FALSE(fileThere());

    const std::string mine = shared.file("mine.txt");
    Spit(mine, "我的日记");
    ASSERT_EQ(symlink(mine.c_str(), file().c_str()), 0);
    receiver.a->k.writing.on = false;
    receiver.open();
    receiver.receive(false);
    EXPECT_EQ(receiver.status(), "未发现支持K穿越软件");
    receiver.a->ui.closeWindow(kTransferWindow);
    sender.a->editor.setText("新的");
    sender.send(false);
    EXPECT_EQ(Slurp(mine), "我的日记");
    EXPECT_EQ(Slurp(file()), "新的");
}

TEST(TransferPrivateFolder, MadeClosedAndRefusedOnceOpenedUp) {
    TempDir home;
    const std::string folder = home.file("kalamo");
    AppFixture a;
    a.k.writing.on = true;
    TransferWindow transfer(a.k, a.app.modes, {folder, false});
    a.editor.setText("私密");
    transfer.Open();
    transfer.OnSendClicked(false);
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);
    EXPECT_EQ(Slurp(transfer.filePath()), "私密");

    // Opened to others, it may hold a planted file: not taken, nothing sent there.
    chmod(folder.c_str(), 0777);
    a.k.writing.on = false;
    transfer.OnReceiveClicked(false);
    EXPECT_EQ(a.ui.text(In("提示")), "未发现支持K穿越软件");
    a.k.writing.on = true;
    transfer.OnSendClicked(false);
    EXPECT_EQ(a.ui.text(In("提示")), "发送失败：无法写入传输文件，请检查K穿越的传输文件夹");
}

// A folder that is missing, a file, or a link standing for the private folder offers no
// transfer, even with a file waiting behind the link, and nothing is made or taken there.
TEST(TransferPrivateFolder, UnusableFoldersOfferNothing) {
    TempDir home;
    Spit(home.file("plain"), "x");
    ASSERT_EQ(mkdir(home.file("real").c_str(), 0700), 0);
    ASSERT_EQ(symlink(home.file("real").c_str(), home.file("link").c_str()), 0);
    const struct {
        const char* folder;
        bool shared;
    } cases[] = {{"missing", true}, {"plain", true}, {"missing", false}, {"link", false}};
    for (const auto& c : cases) {
        // The program's own transfer window looks at a folder of the test's as well.
        const std::unique_ptr<AppFixture> app = Copy::MakeApp(home.file("app"));
        AppFixture& a = *app;
        a.k.writing.on = true;
        a.editor.setText("原文");
        TransferWindow transfer(a.k, a.app.modes, {home.file(c.folder), c.shared});
        Spit(home.file("real") + "/" + reinterpret_cast<const char*>(u8"k穿越.txt"), "植入");
        transfer.WatchForTransfer();
        EXPECT_FALSE(a.ui.isWindowVisible(kTransferWindow)) << c.folder;
        transfer.Open();
        a.k.writing.on = false;
        transfer.OnReceiveClicked(false);
        EXPECT_EQ(a.ui.text(In("提示")), "未发现支持K穿越软件") << c.folder;
        a.k.writing.on = true;
        transfer.OnReceiveClicked(false);
        EXPECT_EQ(a.editor.text(), "原文") << c.folder;
        EXPECT_EQ(Slurp(transfer.filePath()), c.folder == std::string("link") ? "植入" : "");
    }
    EXPECT_EQ(Slurp(home.file("plain")), "x");
    EXPECT_NE(access(home.file("missing").c_str(), F_OK), 0);
}

TEST(TransferPrivateFolder, FolderFromTheEnvironment) {
    const struct {
        const char *named, *runtime, *tmp;
        std::string path;
        bool shared;
    } cases[] = {
        {"/srv/drop", "/run/user/5", nullptr, "/srv/drop", true},
        {nullptr, "/run/user/5", nullptr, "/run/user/5/kalamo", false},
        {"", "", "/var/tmp", "/var/tmp/kalamo-" + std::to_string(geteuid()), false},
        {nullptr, nullptr, nullptr, "/tmp/kalamo-" + std::to_string(geteuid()), false},
    };
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"KALAMO_TRANSFER_DIR", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const auto& c : cases) {
        const std::pair<const char*, const char*> vars[] = {
            {"KALAMO_TRANSFER_DIR", c.named}, {"XDG_RUNTIME_DIR", c.runtime}, {"TMPDIR", c.tmp}};
        for (const auto& [name, value] : vars) value ? setenv(name, value, 1) : unsetenv(name);
        const TransferFolder f = TransferFolderFromEnvironment();
        EXPECT_EQ(f.path, c.path);
        EXPECT_EQ(f.shared, c.shared);
    }
    for (const auto& [name, value] : saved)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

}  // namespace
// A sender killed between writing its temporary and renaming it left the temporary behind;
// the next send takes it away, and leaves one another copy may be writing now.
TEST_F(TransferTest, ASendSweepsTemporariesAKilledSenderLeft) {
    const std::string stale = shared.path() + "/." + reinterpret_cast<const char*>(u8"k穿越.txt") +
                              ".tmp123",
                      fresh = stale + "4";
    Spit(stale, "half a text");
    Spit(fresh, "being written");
    const struct timespec old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, stale.c_str(), old, 0), 0);
    sender.a->editor.setText("text");
    sender.send(false);
    EXPECT_EQ(sender.status(), kWaiting);
    EXPECT_NE(access(stale.c_str(), F_OK), 0);
    EXPECT_EQ(access(fresh.c_str(), F_OK), 0);
}

}  // namespace kalamo::test
