#include <gtest/gtest.h>

#include <filesystem>

#include "app/kalamo_app.h"
#include "appearance/appearance_controller.h"
#include "cipher/text_cipher.h"
#include "support/test_kalamo.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

constexpr char kPages[] = "高级选择夹1";

// The whole program on the fake window with its own settings panel and task board.
struct Panel : TestKalamo {
    explicit Panel(int weekday = 0) {
        clock.time.weekday = weekday;
        ui.setEventSink(&app.router);
        parts.wizardDelegate = &app.wizard;
        parts.appearanceDelegate = &appearance;
        parts.statisticsDelegate = &app.statistics;
        settings.writeSetting("文本设置", "first", "真");
        machine.texts["dizhi"] = paths.run;
        app.onCreated();
    }
    int stored() const {
        return std::stoi(TextCipher::decipher(settings.readPointsText(), FixedPassPhrase));
    }
    std::vector<std::string> appearanceCalls() const {
        std::vector<std::string> out;
        for (const std::string& c : parts.calls)
            if (c == "showTip" || c.rfind("apply", 0) == 0) out.push_back(c);
        return out;
    }

    KalamoApp app{k, {&parts, &parts, &parts, &parts, nullptr, &parts, nullptr, &parts}};
    AppearanceController appearance{k, app.backgroundPicture, app.tips};
};

// Started afresh, "确定" writes every option in its order into an empty setting.ini.
TEST(SettingsPanel, ConfirmWritesEveryOptionInOrderAndAppliesTheLooks) {
    Panel t;
    t.ui.setPickerColour("颜色", Rgb(1, 2, 3));
    t.ui.setChecked("自动保存", false);
    t.ui.setChecked("显示统计", true);
    t.ui.setChecked("大字体", true);
    t.ui.setChecked("K服务", true);
    t.ui.setChecked("状态栏选择", false);
    t.ui.setListIndex("按钮类型", 1);
    t.ui.setListIndex("提示类型", 1);
    t.ui.setListIndex("顶图类型", 2);
    t.ui.setListIndex("文本颜色", 3);
    t.ui.setListIndex("键盘音", 2);
    t.ui.setVisible("关于", true);
    t.k.pictureBackgroundOn = true;
    t.k.points = 500;  // enough for the text colour chosen
    std::filesystem::remove(t.settings.runIniPath());
    t.parts.calls.clear();
    t.ui.click("保存设置");
    EXPECT_EQ(Slurp(t.settings.runIniPath()),
              "[文本设置]\n背景颜色=197121\n大字体模式=真\n文本颜色=3\n"
              "[软件设置]\n自动保存=假\n显示统计=真\n积分系统00=真\nK服务=真\n检查更新=真\n"
              "状态栏=显示\n高度=400\n宽度=400\n按钮类型=1\n小提示类型=1\n顶图类型=2\n键盘音="
              "2\n新手2=真\n");
    // The layout runs after the status bar (raising the small fake window to its minimum size)
    // and at the end, repainting the picture each time.
    EXPECT_EQ(t.appearanceCalls(),
              (std::vector<std::string>{"showTip", "applyTopImage", "applyTextColour",
                                        "applyEditorBackground", "applyThemeStyle",
                                        "applyEditorBackground", "applyEditorBackground"}));
    EXPECT_FALSE(t.ui.isVisible("关于"));
    EXPECT_TRUE(t.ui.isVisible("状态条1"));
    EXPECT_EQ(t.editor.fontSize(), 25);
    EXPECT_TRUE(t.ui.isMenuChecked(kMenuLargeFont));
    EXPECT_TRUE(t.ui.isWindowVisible(kStatisticsWindow));
}

// "设置（F8）" on the first start of the day pays the opening task once, five-fold on a
// Saturday; the refresh button and a second opening pay nothing more.
TEST(SettingsPanel, OpeningFromTheMenuPaysTheDayOnce) {
    for (auto [weekday, reward] : {std::pair{0, 10}, std::pair{6, 50}}) {
        SCOPED_TRACE(weekday);
        Panel t(weekday);
        t.ui.selectTabPage(kPages, 3);
        t.ui.chooseMenu(kMenuSettings);
        EXPECT_TRUE(t.ui.isVisible("关于"));
        EXPECT_EQ(t.ui.selectedTabPage(kPages), 0);
        EXPECT_EQ(t.stored(), reward);
        EXPECT_EQ(t.machine.numbers["fen"], unsigned(reward));
        EXPECT_EQ(t.ui.text("积分显示"), "当前积分： " + std::to_string(reward));
        EXPECT_EQ(t.ui.text("称号显示"), "称号：积分菜鸟 Lv.1");
        t.ui.click("刷新任务按钮");
        t.ui.chooseMenu(kMenuSettings);
        EXPECT_FALSE(t.ui.isVisible("关于"));
        t.ui.chooseMenu(kMenuSettings);
        EXPECT_EQ(t.stored(), reward);
    }
}

TEST(SettingsPanel, HotkeysAndTheAppCentreOpenWithoutPaying) {
    Panel t;
    t.ui.pressHotkey(t.k.hotkeys.f1);
    EXPECT_EQ(t.ui.selectedTabPage(kPages), 3);
    t.ui.pressHotkey(t.k.hotkeys.f8);
    EXPECT_TRUE(t.ui.isVisible("关于"));
    EXPECT_EQ(t.ui.selectedTabPage(kPages), 3);
    EXPECT_EQ(t.k.points, 0);
    t.ui.fire({kMainWindow, "透明标签1", EventKind::LeftPress});
    EXPECT_FALSE(t.ui.isVisible("关于"));
    // Kept on top, the app centre does nothing; "设置（F8）" clears it and opens.
    t.ui.setChecked("总在最前选择", true);
    t.ui.setAlwaysOnTop(kMainWindow, true);
    t.ui.chooseMenu(kMenuAppCentreHome);
    EXPECT_FALSE(t.ui.isVisible("关于"));
    t.ui.chooseMenu(kMenuSettings);
    EXPECT_FALSE(t.ui.isChecked("总在最前选择"));
    EXPECT_FALSE(t.ui.isAlwaysOnTop(kMainWindow));
    EXPECT_TRUE(t.ui.isVisible("关于"));
    t.ui.chooseMenu(kMenuSettings);
    t.ui.chooseMenu(kMenuAppCentreHome);
    EXPECT_TRUE(t.ui.isVisible("关于"));
    EXPECT_EQ(t.ui.selectedTabPage(kPages), 1);
}

TEST(SettingsPanel, APictureBackgroundWithoutWritingRefusesOnlyTheMenuItem) {
    Panel t;
    t.k.pictureBackgroundOn = true;
    t.ui.answerNext(MessageAnswer::Ok);
    t.ui.chooseMenu(kMenuSettings);
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(t.ui.messages()[0].box.text,
              "在有自定义背景的情况下不能在没有开始书写的情况下打开设置界面，请您点击开始书写之后"
              "进入设置");
    EXPECT_EQ(t.ui.messages()[0].box.caption, "Kalamo");
    EXPECT_FALSE(t.ui.isVisible("关于"));
    EXPECT_EQ(t.k.points, 0) << "refused, nothing is paid";
    t.ui.chooseMenu(kMenuAppCentreHome);
    EXPECT_TRUE(t.ui.isVisible("关于"));
}

// The task page hides with its option, moving the selection off it; the rewards are paid
// all the same.
TEST(SettingsPanel, ThePointsOptionHidesTheTaskPageButNotTheRewards) {
    Panel t;
    t.ui.setVisible("关于", true);
    t.ui.selectTabPage(kPages, 2);
    t.ui.setChecked("积分系统", false);
    t.ui.click("保存设置");
    EXPECT_FALSE(t.ui.isVisible("积分任务"));
    EXPECT_NE(t.ui.selectedTabPage(kPages), 2);
    EXPECT_EQ(t.ini("软件设置", "积分系统00"), "假");
    t.ui.chooseMenu(kMenuSettings);
    EXPECT_EQ(t.stored(), 10);
    t.ui.setChecked("积分系统", true);
    t.ui.click("保存设置");
    EXPECT_TRUE(t.ui.isVisible("积分任务"));
}

// The menu item flips the option and saves every option, closing an open panel on the way.
TEST(SettingsPanel, TheStatisticsMenuItemSavesEveryOption) {
    Panel t;
    t.ui.setVisible("关于", true);
    t.ui.setChecked("K服务", true);
    for (bool shown : {true, false}) {
        t.ui.chooseMenu(kMenuStatistics);
        EXPECT_EQ(t.ui.isChecked("显示统计"), shown);
        EXPECT_EQ(t.ini("软件设置", "显示统计"), shown ? "真" : "假");
        EXPECT_EQ(t.ui.isWindowVisible(kStatisticsWindow), shown);
        EXPECT_EQ(t.ui.isMenuChecked(kMenuStatistics), shown);
    }
    EXPECT_FALSE(t.ui.isVisible("关于"));
    EXPECT_EQ(t.ini("软件设置", "K服务"), "真");
}

}  // namespace
}  // namespace kalamo::test
