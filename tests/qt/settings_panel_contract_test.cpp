// What the settings panel and its task page ask of the window, checked against the fake and
// the Qt implementation alike; and the panel's frame as a person sees it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabWidget>

#include "qt_test_support.h"
#include "support/fake_ui.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

template <class Ui>
class SettingsPanelContract : public testing::Test {
  protected:
    SettingsPanelContract() {
        ui.showWindow(kMainWindow);
        ui.setVisible(G("关于"), true);
    }
    Ui ui;
};

using Implementations = testing::Types<FakeUi, QtUiFacade>;
TYPED_TEST_SUITE(SettingsPanelContract, Implementations);

// The board writes its rows as lines, broken the logic's way.
TYPED_TEST(SettingsPanelContract, TheTaskListKeepsItsRowsInOrder) {
    const std::string list = G("超级列表框1");
    const std::string rows =
        G("勤劳蜜蜂 每天打开一次Kalamo√完成 +10积分\r\n日记达人 ×未完成\r\n新手任务");
    this->ui.setText(list, rows);
    EXPECT_EQ(this->ui.text(list), rows);
    this->ui.setText(list, "");
    EXPECT_EQ(this->ui.text(list), "");
}

TYPED_TEST(SettingsPanelContract, TheTaskPageHidesAndTheTitleTakesItsColour) {
    const std::string pages = G("高级选择夹1"), tasks = G("积分任务"), title = G("称号显示");
    this->ui.setVisible(tasks, false);
    EXPECT_FALSE(this->ui.isVisible(tasks));
    this->ui.selectTabPage(pages, 3);
    EXPECT_EQ(this->ui.selectedTabPage(pages), 3);
    this->ui.setVisible(tasks, true);
    EXPECT_TRUE(this->ui.isVisible(tasks));
    this->ui.selectTabPage(pages, 2);
    EXPECT_EQ(this->ui.selectedTabPage(pages), 2);
    this->ui.setTextColour(title, Rgb(0, 255, 0));
    EXPECT_EQ(this->ui.textColour(title), Rgb(0, 255, 0));
}

// The pages' frame stays visible all round on a black and on a white ground.
TEST(SettingsPanelLook, TheTabFrameShowsItsBottomOnAnyGround) {
    for (Colour ground : {Rgb(0, 0, 0), Rgb(255, 255, 255)}) {
        QtUiFacade ui;
        ui.showWindow(kMainWindow);
        ui.setVisible(G("关于"), true);
        ui.setBackColour(G("高级选择夹1"), ground);
        QWidget* tabs = ui.window(kMainWindow)->widget(G("高级选择夹1"));
        ASSERT_NE(tabs, nullptr);
        const QImage image = tabs->grab().toImage();
        const int groundLightness = ground ? 255 : 0;
        auto differs = [&](int x, int y) {
            return std::abs(QColor(image.pixel(x, y)).lightness() - groundLightness) > 40;
        };
        const int bottom = image.height() - 1, middle = image.width() / 2;
        EXPECT_TRUE(differs(middle, bottom) || differs(middle, bottom - 1)) << ground;
        EXPECT_TRUE(differs(image.width() - 1, image.height() / 2)) << ground;
    }
}

}  // namespace
}  // namespace kalamo::test
