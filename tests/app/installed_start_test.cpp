#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_fixture.h"
#include "base/gbk.h"

namespace kalamo::test {
namespace {

// A copy installed for the system, started by a file manager: the working directory is the
// user's home, the program's folder is not theirs to write.
struct InstalledCopy : AppFixture {
    explicit InstalledCopy(const std::string& homeFolder = {})
        : AppFixture(KeepingMode::Installed, homeFolder) {
        std::error_code ignored;  // a home that is a file stays one
        std::filesystem::create_directories(home, ignored);
        paths.work = home;
    }
    std::string config() const { return home + "/.config/kalamo"; }
    std::string data() const { return home + "/.local/share/kalamo"; }
};

// The second start is an upgrade that put the program in another folder: the settings are
// where the first start left them, so nothing is asked again and no file lands in either
// program folder or the working directory.
TEST(InstalledStart, TheWizardRunsOnceAndEverythingStaysInTheUserFolders) {
    InstalledCopy first;
    first.completeWizard();
    first.start();
    ASSERT_TRUE(first.parts.called("runFirstRunWizard"));
    EXPECT_EQ(first.settings.runIniPath(), first.config() + "/setting.ini");
    EXPECT_EQ(first.ini("文本设置", "first"), "真");
    EXPECT_EQ(first.machine.texts["dizhi"], first.config());
    EXPECT_EQ(FilesIn(first.dir.path()), std::vector<std::string>{"home"});
    EXPECT_EQ(FilesIn(first.home), (std::vector<std::string>{".config", ".local"}));

    first.k.writing.on = true;
    first.ui.setText("章节名称", "第一章");
    first.editor.setText("写下的字");
    first.changeAndPause();
    EXPECT_EQ(Slurp(first.data() + "/" + GbkToUtf8("备份/第一章.txt")), "写下的字");

    InstalledCopy upgraded(first.home);
    upgraded.machine = first.machine;
    upgraded.start();
    EXPECT_FALSE(upgraded.parts.called("runFirstRunWizard"));
    EXPECT_TRUE(upgraded.ui.messages().empty());
    EXPECT_FALSE(upgraded.k.ending);
}

// A setting.ini that an older run left in the home folder holds other points: they are not
// the installed copy's, so they raise no reset question.
TEST(InstalledStart, PointsComeFromTheConfigurationFolderNotTheHome) {
    InstalledCopy t;
    ASSERT_TRUE(t.places.prepare()) << "an earlier run made the folders";
    t.installed();
    t.machine.texts["dizhi"] = t.config();
    t.storePoints(800);
    t.machine.numbers["fen"] = 800;
    Spit(t.home + "/setting.ini", "[运行情况]\r\n运行=5\r\n");
    t.start();
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_EQ(t.k.points, 800);
    EXPECT_EQ(t.ui.text("积分显示"), "当前积分： 800");
    EXPECT_EQ(Slurp(t.home + "/setting.ini"), "[运行情况]\r\n运行=5\r\n");
}

// Neither the program folder nor the configuration folder can be written: said once, and the
// run goes on with the defaults instead of a wizard whose choices could never be kept.
TEST(InstalledStart, NowhereToKeepSettingsSaysSoAndRunsWithoutTheWizard) {
    TempDir other;
    Spit(other.file("not-a-folder"), "");
    for (int start = 0; start < 2; ++start) {
        InstalledCopy t(other.file("not-a-folder"));
        t.start();
        EXPECT_FALSE(t.parts.called("runFirstRunWizard")) << start;
        ASSERT_EQ(t.ui.messages().size(), 1u) << start;
        EXPECT_EQ(
            t.ui.messages()[0].box.text,
            "Kalamo 无法保存设置：程序所在的文件夹和 " + other.file("not-a-folder") +
                "/.config/kalamo 都不能写入。\r\n本次以默认设置运行，设置、积分和备份都不会保留。");
        EXPECT_FALSE(t.k.ending);
        EXPECT_FALSE(t.ui.window(kMainWindow).closed);
    }
}

// The messages that send the user to the program's folder name the data folder instead.
TEST(InstalledStart, MessagesAboutKeptFilesNameTheDataFolder) {
    struct Case {
        const char* name;
        void (*act)(InstalledCopy&);
        const char* before;
        const char* after;
        const char* made;  // the file the action puts in the data folder, if any
    } cases[] = {
        {"自动保存 ticked",
         [](InstalledCopy& t) {
             t.ui.setChecked("自动保存", true);
             t.ui.fire({kMainWindow, "自动保存", EventKind::CheckClicked});
         },
         "使用自动备份保存后文本会逐字自动保存到", "。", nullptr},
        {"custom tips the first time",
         [](InstalledCopy& t) {
             t.ui.setListIndex("提示类型", 1);
             t.app.tips.ShowTip();
         },
         "您是第一次使用自定义小提示功能，请找到", "的 自定义.txt 文件并修改", "自定义.txt"},
        {"custom top picture",
         [](InstalledCopy& t) {
             t.k.points = 500;
             t.ui.setListIndex("顶图类型", 7);
             t.ui.fire({kMainWindow, "顶图类型", EventKind::ListChosen});
         },
         "请将图片放置在", "并且命名为 背景.jpg", nullptr},
    };
    for (const Case& c : cases) {
        InstalledCopy t;
        ASSERT_TRUE(t.places.prepare());
        t.installed();
        t.machine.texts["dizhi"] = t.config();
        t.start();
        t.ui.clearMessages();
        c.act(t);
        ASSERT_EQ(t.ui.messageTexts().size(), 1u) << c.name;
        EXPECT_EQ(t.ui.messageTexts()[0],
                  std::string(c.before) + "文件夹 " + t.data() + " 里" + c.after)
            << c.name;
        if (c.made) {
            EXPECT_TRUE(std::filesystem::is_regular_file(t.data() + "/" + GbkToUtf8(c.made)));
        }
    }
}

}  // namespace
}  // namespace kalamo::test
