// The main window's settings panel is made when first shown or asked for: until then what is
// done to its controls is kept. Every answer and every made control must be what the panel
// made at once gives.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "qt_test_support.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/colour_picker_button.h"
#include "ui/qt/control_properties.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/qt_text.h"

namespace kalamo::test {
namespace {

// Group of controls made on first use; the tests check it stays unbuilt until something needs a
// real widget.
const char* const kGroup = "关于";

// What a person could see of a control, and what the logic could ask of it.
std::string Face(const QWidget& w) {
    // Class name, visibility, enabled state, drop acceptance and style sheet, then Active and
    // Disabled colours of six palette roles, then what each widget kind adds. Equal strings mean
    // the two widgets look and answer alike.
    QString face = QString("%1 hidden=%2 enabled=%3 drops=%4 sheet=%5")
                       .arg(w.metaObject()->className())
                       .arg(w.isHidden())
                       .arg(w.isEnabled())
                       .arg(w.acceptDrops())
                       .arg(w.styleSheet());
    for (auto group : {QPalette::Active, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                          QPalette::ButtonText, QPalette::Base, QPalette::Text})
            face += " " + w.palette().color(group, role).name();
    if (auto* box = qobject_cast<const QAbstractButton*>(&w))
        face += QString(" checked=%1 text=%2").arg(box->isChecked()).arg(box->text());
    if (auto* list = qobject_cast<const QComboBox*>(&w))
        face += QString(" index=%1").arg(list->currentIndex());
    if (auto* label = qobject_cast<const QLabel*>(&w)) face += " text=" + label->text();
    if (auto* picker = qobject_cast<const ColourPickerButton*>(&w))
        face += " colour=" + picker->colour().name();
    // For tab widgets: the current page, then each tab's visibility as 0 or 1.
    if (auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
        face += QString(" page=%1").arg(tabs->currentIndex());
        for (int i = 0; i < tabs->count(); ++i) face += QString(" %1").arg(tabs->isTabVisible(i));
    }
    return face.toStdString();
}

// A named action applied to a window; `what` labels failures through SCOPED_TRACE.
struct Step {
    const char* what;
    std::function<void(LayoutWindow&)> run;
};

// Compares two windows of the same layout and relay. `made` builds every control at once, while
// `kept` defers hidden groups until first use. Both share one recording sink, so an event from
// either shows up.
class HiddenGroupContract : public testing::Test {
  protected:
    HiddenGroupContract() {
        relay.setSink(&sink);
        // std::optional with emplace lets both windows be built in the constructor body, after the
        // relay has its sink.
        made.emplace(MainWindowLayout(), relay, LayoutWindow::Controls::Now);
        kept.emplace(MainWindowLayout(), relay, LayoutWindow::Controls::HiddenGroupsOnFirstUse);
        // Drops go to the window's target, not to the controls made later either.
        for (LayoutWindow* w : {&*made, &*kept}) w->acceptDrops(G("拖放对象1"));
    }

    // Runs each step on both windows and compares what the logic can read back.
    void runOnBoth(const std::vector<Step>& steps) {
        // Each step runs on both windows before any comparison, so every read-back compares equal
        // histories.
        for (const Step& step : steps) {
            step.run(*made);
            step.run(*kept);
            SCOPED_TRACE(step.what);
            for (const ControlSpec& c : MainWindowLayout().controls) {
                const std::string n = c.name;
                ASSERT_EQ(kept->isChecked(n), made->isChecked(n)) << GbkToUtf8(n);
                // A task list's row is the list's own to answer.
                if (c.kind != ControlKind::ListRows) {
                    ASSERT_EQ(kept->listIndex(n), made->listIndex(n)) << GbkToUtf8(n);
                }
                ASSERT_EQ(kept->pickerColour(n), made->pickerColour(n)) << GbkToUtf8(n);
                ASSERT_EQ(kept->isControlVisible(n), made->isControlVisible(n)) << GbkToUtf8(n);
                // Every read so far must be answered from kept state; none may have made the
                // group.
                ASSERT_FALSE(kept->groupBuilt(G(kGroup))) << GbkToUtf8(n);
            }
            ASSERT_EQ(kept->selectedTabPage(G("高级选择夹1")),
                      made->selectedTabPage(G("高级选择夹1")));
        }
    }

    // Both panels shown, every control of the group compared.
    void expectTheSameFaces() {
        // Showing the group on both windows forces `kept` to make its widgets and hand over its
        // kept state. A control that exists on only one side is a failure.
        for (LayoutWindow* w : {&*made, &*kept}) w->setControlVisible(G(kGroup), true);
        ASSERT_TRUE(kept->groupBuilt(G(kGroup)));
        for (const ControlSpec& c : MainWindowLayout().controls) {
            QWidget* a = made->widget(c.name);
            QWidget* b = kept->widget(c.name);
            ASSERT_EQ(a == nullptr, b == nullptr) << GbkToUtf8(c.name);
            if (a) {
                EXPECT_EQ(Face(*b), Face(*a)) << GbkToUtf8(c.name);
            }
        }
    }

    RecordingSink sink;
    EventRelay relay;
    std::optional<LayoutWindow> made, kept;
};

// What start-up and the panel's logic do to the unshown panel: kept, answered, handed over.
TEST_F(HiddenGroupContract, KeptStateAnswersAndIsHandedOverAsTheMadePanelWould) {
    // Distinct, unusual colours, so a colour lost in the hand-over cannot pass by matching a
    // default.
    const Colour ground = Rgb(12, 200, 90), ink = Rgb(250, 240, 10);
    runOnBoth({
        {"boxes",
         [](LayoutWindow& w) {
             w.setChecked(G("自动保存"), false);
             w.setChecked(G("大字体"), true);
             w.setChecked(G("大字体"), false);
             w.setChecked(G("显示统计"), true);
         }},
        {"lists, in and out of range",
         [](LayoutWindow& w) {
             w.setListIndex(G("顶图类型"), 3);
             // Out-of-range indices (99 and -4) must be treated by kept state exactly as the made
             // list boxes treat them.
             w.setListIndex(G("文本颜色"), 99);
             w.setListIndex(G("键盘音"), -4);
             w.setListIndex(G("按钮类型"), 4);
         }},
        {"picker", [](LayoutWindow& w) { w.setPickerColour(G("颜色"), 0x7f00ff80); }},
        {"label and colours",
         [&](LayoutWindow& w) {
             w.setText(G("积分显示"), G("当前积分： 120"));
             w.setTextColour(G("高级选择夹1"), ink);
             w.setBackColour(G("高级选择夹1"), ground);
             w.setBackColour(G("软件主题颜色标签"), ink);
             w.setTextColour(G("软件主题颜色标签"), ground);
             // Each state of each button gets its own flag and colour; kept state must record
             // every combination as the made buttons do.
             w.setStateColour(G("保存设置"), ButtonState::Normal, true, ground);
             w.setStateColour(G("保存设置"), ButtonState::Focused, false, ink);
             w.setStateColour(G("快捷键输入"), ButtonState::Hot, true, ink);
         }},
        {"controls hidden and shown",
         [](LayoutWindow& w) {
             w.setControlVisible(G("K服务"), false);
             w.setControlVisible(G("进入个性化"), false);
             w.setControlVisible(G("进入个性化"), true);
         }},
        {"a hidden page cannot be chosen",
         [](LayoutWindow& w) {
             // Hiding a page and then selecting it must leave the current page the same in both
             // windows.
             w.setControlVisible(G("积分任务"), false);
             w.selectTabPage(G("高级选择夹1"), 2);
         }},
        {"a shown page can",
         [](LayoutWindow& w) {
             w.setControlVisible(G("积分任务"), true);
             w.selectTabPage(G("高级选择夹1"), 3);
             w.setControlVisible(G("积分任务"), false);
             // After the page is shown, chosen and hidden again, an out-of-range index 9 must also
             // be handled identically.
             w.selectTabPage(G("高级选择夹1"), 9);
         }},
    });
    EXPECT_FALSE(kept->groupBuilt(G(kGroup)));
    // No step may send an event: setting controls from logic is silent, before the hand-over and
    // after it.
    EXPECT_TRUE(sink.events.empty());
    expectTheSameFaces();
    EXPECT_TRUE(sink.events.empty());
}

// What cannot be answered from kept state makes the panel; the answer is then the widgets'.
TEST_F(HiddenGroupContract, WhatKeptStateCannotAnswerMakesThePanel) {
    // Each case starts from a fresh deferred window holding one kept check. The operation needs a
    // real widget, so it makes the group, and the kept check must survive the hand-over.
    const std::vector<std::pair<const char*, std::function<void(LayoutWindow&)>>> cases = {
        {"hiding the page shown",
         [](LayoutWindow& w) { w.setControlVisible(G("功能设置"), false); }},
        {"reading a label", [](LayoutWindow& w) { (void)w.text(G("积分显示")); }},
        {"reading a colour", [](LayoutWindow& w) { (void)w.textColour(G("保存设置")); }},
        {"a place", [](LayoutWindow& w) { (void)w.place(G("保存设置")); }},
        {"showing the group", [](LayoutWindow& w) { w.setControlVisible(G(kGroup), true); }},
    };
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        // A new window per case, so a group made by one case cannot hide the next case's effect.
        LayoutWindow w(MainWindowLayout(), relay, LayoutWindow::Controls::HiddenGroupsOnFirstUse);
        w.setChecked(G("大字体"), true);
        ASSERT_FALSE(w.groupBuilt(G(kGroup)));
        run(w);
        EXPECT_TRUE(w.groupBuilt(G(kGroup)));
        EXPECT_TRUE(w.isChecked(G("大字体")));
    }
    EXPECT_TRUE(sink.events.empty());
}

}  // namespace
}  // namespace kalamo::test
