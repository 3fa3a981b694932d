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
        EXPECT_EQ(t.ui.messages()[0].box.text,
                  "Kalamo 无法保存设置：程序所在的文件夹和 " + other.file("not-a-folder") +
                      "/.config/kalamo 都不能写入。\r\n本次以默认设置运行，设置、积分和备份都不会保留。");
        EXPECT_FALSE(t.k.ending);
        EXPECT_FALSE(t.ui.window(kMainWindow).closed);
    }
}

}  // namespace
}  // namespace kalamo::test
