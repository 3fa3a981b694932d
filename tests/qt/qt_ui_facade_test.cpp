/*
 * Checks QtUiFacade against the main window's layout table and menu list, then against window
 * operations, timers, the status bar, lazily built secondary windows and the message presenter.
 * Each test gets a fresh facade whose events go to a RecordingSink, and the tests count and filter
 * those events by kind. Controls of the main window are addressed by bare names, and controls of
 * other windows by "window.control". Texts from the facade and the tables are passed through
 * GbkToUtf8 before comparison so that failures print readably.
 */
#include "ui/qt/qt_ui_facade.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "qt_test_support.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/menu_set.h"

namespace kalamo::test {
namespace {

// The sink is installed in the constructor, before any facade call, so every event a test causes
// is recorded, including those from the first show or resize.
class FacadeTest : public testing::Test {
  protected:
    FacadeTest() { ui.setEventSink(&sink); }

    QtUiFacade ui;
    RecordingSink sink;
};

// Kinds whose text the layout test compares with the table; timers, drop-down lists, the status
// bar and other kinds fall to the default and are skipped.
bool HasText(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
        case ControlKind::LineEdit:
        case ControlKind::TextEdit:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::GroupBox:
        case ControlKind::TabPage:
        case ControlKind::Hyperlink:
            return true;
        default:
            return false;
    }
}

// Every control of the table, read back through the facade once the window stands on
// screen, has the table's text, place and states.
TEST_F(FacadeTest, MainWindowHasEveryControlOfTheLayout) {
    // Geometry and visibility are read only after the window is exposed, so they reflect the
    // window as laid out on screen.
    ui.showWindow(kMainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    const WindowSpec& layout = MainWindowLayout();
    for (const ControlSpec& c : layout.controls) {
        const std::string name = GbkToUtf8(c.name);
        // Non-visual entries have no widget at all, and timers are checked only by their period,
        // so both are handled before the widget lookup.
        if (c.kind == ControlKind::NonVisual) continue;
        if (c.kind == ControlKind::Timer) {
            EXPECT_EQ(ui.timerPeriod(c.name), c.period) << name;
            continue;
        }
        ASSERT_NE(ui.mainWindow().widget(c.name), nullptr) << name;
        EXPECT_EQ(ui.isVisible(c.name), c.visible) << name;
        EXPECT_EQ(ui.isEnabled(c.name), c.enabled) << name;
        EXPECT_EQ(ui.isChecked(c.name), c.checked) << name;
        if (HasText(c.kind)) {
            EXPECT_EQ(GbkToUtf8(ui.text(c.name)), GbkToUtf8(c.text)) << name;
        }
        // The status bar is stretched across the window bottom (see StatusPartsFollowTheirWidths),
        // so its table place, like a tab page's, is not compared.
        if (c.kind != ControlKind::TabPage && c.kind != ControlKind::StatusBar) {
            EXPECT_EQ(ui.geometry(c.name), c.place) << name;
        }
        // For drop-down lists the entry count must match the table, the last entry's text stands
        // for the rest, and the selection starts at index 0.
        if (c.kind == ControlKind::DropDownList) {
            auto* list = qobject_cast<QComboBox*>(ui.mainWindow().widget(c.name));
            ASSERT_EQ(list->count(), static_cast<int>(c.entries.size())) << name;
            EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), GbkToUtf8(c.entries.back()));
            EXPECT_EQ(ui.listIndex(c.name), 0) << name;
        }
    }
    // Status parts are indexed from 0 in table order, and text and width are both read back.
    for (std::size_t i = 0; i < layout.statusParts.size(); ++i) {
        EXPECT_EQ(ui.statusText(static_cast<int>(i)), layout.statusParts[i].text);
        EXPECT_EQ(ui.statusWidth(static_cast<int>(i)), layout.statusParts[i].width);
    }
    EXPECT_EQ(ui.windowCaption(kMainWindow), layout.caption);
    EXPECT_EQ(ui.windowSize(kMainWindow), (Size{1119, 838}));
    EXPECT_EQ(ui.pickerColour(G("颜色")), 0u);
    EXPECT_EQ(ui.selectedTabPage(G("高级选择夹1")), 0);
    // Every control of a tab page is inside the page, even where the tabs are taller than
    // the layout allowed for, and still reports the layout's place.
    ui.setVisible(G("关于"), true);
    // Each of the four pages is selected in turn, with a short wait that processes events, so
    // every page has been laid out before its children are measured.
    for (int page = 0; page < 4; ++page) {
        ui.selectTabPage(G("高级选择夹1"), page);
        QTest::qWait(1);
    }
    for (const ControlSpec& c : layout.controls) {
        // Only children of tab pages are checked; controls whose parent is not in the table, or is
        // not a page, are skipped.
        const ControlSpec* parent = FindControl(layout, c.parent);
        if (!parent || parent->kind != ControlKind::TabPage) continue;
        QWidget* w = ui.mainWindow().widget(c.name);
        // In Qt geometry().bottom() is top + height - 1, so a bottom at most the page height keeps
        // the control's last row inside the page.
        EXPECT_GE(w->y(), 0) << GbkToUtf8(c.name);
        EXPECT_LE(w->geometry().bottom(), w->parentWidget()->height()) << GbkToUtf8(c.name);
        EXPECT_EQ(ui.geometry(c.name), c.place) << GbkToUtf8(c.name);
    }
}

// Texts round-trip through several control kinds, including an ideographic space in a line edit
// and a CR-LF line break in a list box.
TEST_F(FacadeTest, ControlPropertiesRoundTrip) {
    struct Case {
        const char* control;
        const char* text;
    };
    for (const Case& c :
         {Case{"标题栏", "新的标题"}, Case{"开始书写按钮", "立刻保存"}, Case{"自动保存", "开启"},
          Case{"章节名称", "第一章\u3000开端"}, Case{"功能设置", "功能"}, Case{"关于", "设定"},
          Case{"超级列表框1", "一行\r\n两行"}}) {
        ui.setText(G(c.control), G(c.text));
        EXPECT_EQ(GbkToUtf8(ui.text(G(c.control))), c.text) << c.control;
    }
    ui.setChecked(G("大字体"), true);
    EXPECT_TRUE(ui.isChecked(G("大字体")));
    // Index 3 of "键盘音" is chosen, and the control's text then reads as that entry's caption.
    ui.setListIndex(G("键盘音"), 3);
    EXPECT_EQ(ui.listIndex(G("键盘音")), 3);
    EXPECT_EQ(ui.text(G("键盘音")), G("空洞水滴（1900积分）"));
    ui.setPickerColour(G("颜色"), Rgb(5, 186, 73));
    EXPECT_EQ(ui.pickerColour(G("颜色")), Rgb(5, 186, 73));
    ui.setEnabled(G("颜色"), false);
    EXPECT_FALSE(ui.isEnabled(G("颜色")));
    // Unknown names are ignored rather than fatal.
    ui.setText(G("没有这个控件"), G("x"));
    // Reading an unknown control yields an empty string.
    EXPECT_EQ(ui.text(G("没有这个控件")), "");
}

// A hidden page cannot be selected; hiding the selected page moves the selection away.
TEST_F(FacadeTest, HiddenTabPagesCannotBeSelected) {
    const std::string tabs = G("高级选择夹1");
    // Trace: page 2 is selected; hiding it moves the selection elsewhere; a request for hidden
    // page 2 leaves page 3 selected; once shown again, page 2 can be selected.
    ui.selectTabPage(tabs, 2);
    EXPECT_EQ(ui.selectedTabPage(tabs), 2);
    ui.setVisible(G("积分任务"), false);
    EXPECT_FALSE(ui.isVisible(G("积分任务")));
    EXPECT_NE(ui.selectedTabPage(tabs), 2);
    ui.selectTabPage(tabs, 3);
    ui.selectTabPage(tabs, 2);
    EXPECT_EQ(ui.selectedTabPage(tabs), 3);
    ui.setVisible(G("积分任务"), true);
    ui.selectTabPage(tabs, 2);
    EXPECT_EQ(ui.selectedTabPage(tabs), 2);
}

// Separators carry no item to look up and are skipped. Every other item must exist with its
// caption, start enabled and toggle both ways. Submenus must own a QMenu, while leaf items start
// unchecked and their check state is mirrored on the QAction.
TEST_F(FacadeTest, EveryMenuItemExistsWithItsStates) {
    for (const MenuItemSpec& m : MainMenus()) {
        if (m.separator) continue;
        const std::string name = GbkToUtf8(m.id);
        ASSERT_TRUE(ui.menus().has(m.id)) << name;
        EXPECT_EQ(ui.menus().action(m.id)->text().toStdString(), GbkToUtf8(m.caption)) << name;
        EXPECT_TRUE(ui.isMenuEnabled(m.id)) << name;
        ui.setMenuEnabled(m.id, false);
        EXPECT_FALSE(ui.isMenuEnabled(m.id)) << name;
        ui.setMenuEnabled(m.id, true);
        EXPECT_TRUE(ui.isMenuEnabled(m.id)) << name;
        if (m.submenu) {
            EXPECT_NE(ui.menus().menu(m.id), nullptr) << name;
            continue;
        }
        EXPECT_FALSE(ui.isMenuChecked(m.id)) << name;
        ui.setMenuChecked(m.id, true);
        EXPECT_TRUE(ui.isMenuChecked(m.id)) << name;
        EXPECT_TRUE(ui.menus().action(m.id)->isChecked()) << name;
        ui.setMenuChecked(m.id, false);
        EXPECT_FALSE(ui.isMenuChecked(m.id)) << name;
    }
    // The three top-level menus are looked up by their constant ids.
    for (const char* top : {kMenuStart, kMenuVoice, kMenuWriting})
        EXPECT_NE(ui.menus().menu(top), nullptr);
}

// Choosing reports the item and leaves its check mark to the logic; an item inside a
// disabled submenu cannot be chosen.
TEST_F(FacadeTest, ChoosingMenuItems) {
    const std::string large = G("开始/编辑/大字号模式（F2）");
    ui.setMenuChecked(large, true);
    // QAction::trigger toggles a checkable action, so the item staying checked shows that the
    // facade restores the mark and leaves it to the logic.
    ui.menus().action(large)->trigger();
    EXPECT_EQ(sink.names(EventKind::MenuChosen), std::vector<std::string>{GbkToUtf8(large)});
    EXPECT_TRUE(ui.isMenuChecked(large));
    EXPECT_TRUE(ui.menus().action(large)->isChecked());

    // Disabling "开始/编辑" blocks items under it at any depth, including the "插入" submenu, so the
    // count stays at the single earlier choice.
    ui.setMenuEnabled(G("开始/编辑"), false);
    ui.menus().action(G("开始/编辑/插入/当前时间（F5）"))->trigger();
    ui.menus().action(large)->trigger();
    EXPECT_EQ(sink.of(EventKind::MenuChosen).size(), 1u);
    // "开始/退出" lies outside the disabled submenu and is still reported; names() yields the UTF-8
    // form, matching the literal.
    ui.menus().action(G("开始/退出"))->trigger();
    EXPECT_EQ(sink.names(EventKind::MenuChosen).back(), "开始/退出");
}

TEST_F(FacadeTest, StatusPartsFollowTheirWidths) {
    ui.showWindow(kMainWindow);
    // Part 2's width is set explicitly and its label takes exactly that width; the last part is
    // not set and must keep a positive width.
    ui.setStatusWidth(2, 640);
    ui.setStatusText(1, G("你已经连续书写5分钟"));
    EXPECT_EQ(ui.statusWidth(2), 640);
    EXPECT_EQ(ui.statusText(1), G("你已经连续书写5分钟"));
    auto* bar = ui.mainWindow().widget(G("状态条1"));
    const QList<QLabel*> labels = bar->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[2]->width(), 640);
    // The last part takes what is left.
    ui.resizeWindow(kMainWindow, {1000, 700});
    QTest::qWait(10);
    EXPECT_EQ(ui.geometry(G("状态条1")).y + ui.geometry(G("状态条1")).height, 700);
    EXPECT_EQ(ui.geometry(G("状态条1")).width, 1000);
    EXPECT_GT(labels[3]->width(), 0);
    // Part 7 is past the four parts, so setting it does nothing and reading it returns an empty
    // string.
    ui.setStatusText(7, G("无"));  // no such part: ignored
    EXPECT_EQ(ui.statusText(7), "");
}

TEST_F(FacadeTest, TimersTickUntilStopped) {
    const std::string clock = G("时钟2");
    // A 5 ms period should give at least two ticks, and WaitFor waits until then.
    ui.setTimerPeriod(clock, 5);
    EXPECT_EQ(ui.timerPeriod(clock), 5);
    ASSERT_TRUE(WaitFor([&] { return sink.of(EventKind::TimerTick).size() >= 2; }));
    EXPECT_EQ(sink.names(EventKind::TimerTick).front(), "时钟2");
    ui.setTimerPeriod(clock, 0);
    // "时钟1" is stopped too, because the later count includes every timer's ticks; 40 ms is eight
    // periods of the stopped clock.
    ui.setTimerPeriod(G("时钟1"), 0);
    EXPECT_EQ(ui.timerPeriod(clock), 0);
    const std::size_t ticks = sink.of(EventKind::TimerTick).size();
    QTest::qWait(40);
    EXPECT_EQ(sink.of(EventKind::TimerTick).size(), ticks);
}

TEST_F(FacadeTest, WindowSizeAndPlaceAreReportedOnce) {
    // A resize before the window is shown reports one SizeChanged, and showing it does not add a
    // second.
    ui.resizeWindow(kMainWindow, {900, 600});
    EXPECT_EQ(sink.of(EventKind::SizeChanged).size(), 1u);
    EXPECT_EQ(ui.windowSize(kMainWindow), (Size{900, 600}));
    ui.showWindow(kMainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    EXPECT_EQ(sink.of(EventKind::SizeChanged).size(), 1u);
    ui.moveWindow(kMainWindow, 70, 80);
    EXPECT_EQ(sink.of(EventKind::Moved).size(), 1u);
    EXPECT_EQ(ui.windowGeometry(kMainWindow), (Rect{70, 80, 900, 600}));
    // 300x300 is below the 400x400 minimum, so the window is clamped to the minimum instead.
    ui.resizeWindow(kMainWindow, {300, 300});  // the window keeps its minimum
    EXPECT_EQ(ui.windowSize(kMainWindow), (Size{400, 400}));
}

TEST_F(FacadeTest, AlwaysOnTopKeepsTheWindowAsItWas) {
    ui.showWindow(kMainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    // Opacity is given on a 0-255 scale; 200 maps to about 0.784 as Qt's window opacity.
    ui.setWindowOpacity(kMainWindow, 200);
    ui.setWindowBackground(kMainWindow, Rgb(5, 186, 73));
    ui.setAlwaysOnTop(kMainWindow, true);
    EXPECT_TRUE(ui.isAlwaysOnTop(kMainWindow));
    // Changing a widget's window flags hides it in Qt, so visibility is checked after each switch
    // of the always-on-top state.
    EXPECT_TRUE(ui.isWindowVisible(kMainWindow));
    EXPECT_TRUE(ui.mainWindow().windowFlags().testFlag(Qt::FramelessWindowHint));
    ui.setAlwaysOnTop(kMainWindow, false);
    EXPECT_FALSE(ui.isAlwaysOnTop(kMainWindow));
    EXPECT_TRUE(ui.isWindowVisible(kMainWindow));
    EXPECT_EQ(ui.windowOpacity(kMainWindow), 200);
    EXPECT_NEAR(ui.mainWindow().windowOpacity(), 200 / 255.0, 0.01);
    EXPECT_EQ(ui.mainWindow().palette().color(QPalette::Window), QColor(5, 186, 73));
}

TEST_F(FacadeTest, ClosingTheMainWindowReportsItOnce) {
    ui.showWindow(kMainWindow);
    ui.closeWindow(kMainWindow);
    EXPECT_FALSE(ui.isWindowVisible(kMainWindow));
    EXPECT_EQ(sink.of(EventKind::WillBeDestroyed).size(), 1u);
    // An empty control name marks the event as belonging to the window itself.
    EXPECT_TRUE(sink.of(EventKind::WillBeDestroyed).front().control.empty());
}

// A 300x200 window with a text edit, a plain label and a timer whose period stays at its default,
// which reads back as 0.
WindowSpec SampleWindow(const std::string& name) {
    WindowSpec spec;
    spec.name = name;
    spec.caption = name;
    spec.place = {0, 0, 300, 200};
    ControlSpec box;
    box.name = G("编辑框1");
    box.kind = ControlKind::TextEdit;
    box.place = {10, 10, 200, 60};
    box.text = G("开头");
    ControlSpec label;
    label.name = G("透明标签1");
    label.kind = ControlKind::Label;
    label.place = {10, 80, 200, 20};
    label.text = G("名字");
    ControlSpec clock;
    clock.name = G("时钟1");
    clock.kind = ControlKind::Timer;
    spec.controls = {box, label, clock};
    return spec;
}

// Texts of another window's controls are named "window.control"; window names may hold dots.
TEST_F(FacadeTest, OtherWindowsAreBuiltFromTheirLayouts) {
    const WindowSpec spec = SampleWindow(G("示例窗口"));
    // A window that has been added starts hidden; its control texts are still readable and
    // writable through the dotted name.
    ui.addWindow(spec);
    EXPECT_EQ(ui.text(G("示例窗口.透明标签1")), G("名字"));
    ui.setText(G("示例窗口.透明标签1"), G("新名字"));
    EXPECT_EQ(ui.text(G("示例窗口.透明标签1")), G("新名字"));
    EXPECT_FALSE(ui.isWindowVisible(spec.name));
    ui.showWindow(spec.name);
    EXPECT_TRUE(ui.isWindowVisible(spec.name));
    EXPECT_EQ(ui.windowCaption(spec.name), spec.caption);
}

// A window start-up does not show costs nothing until it is used: what is done to the window
// itself leaves its controls unmade and is kept; the first control asked for makes them all,
// as the layout has them, without raising an event of their making.
TEST_F(FacadeTest, HiddenWindowsMakeTheirControlsOnFirstUse) {
    // Right after the facade is made, no secondary window from the layouts has built its controls.
    for (const WindowSpec* spec : OtherWindowLayouts())
        EXPECT_FALSE(ui.window(spec->name)->controlsBuilt()) << GbkToUtf8(spec->name);
    const std::string name = G("示例窗口");
    ui.addWindow(SampleWindow(name));
    LayoutWindow& w = *ui.window(name);
    // None of these window-level calls builds the controls; move and resize are still reported
    // once each.
    ui.setWindowCaption(name, G("新标题"));
    ui.moveWindow(name, 40, 50);
    ui.resizeWindow(name, {320, 210});
    ui.setWindowBackground(name, Rgb(5, 186, 73));
    ui.setWindowOpacity(name, 200);
    ui.setAlwaysOnTop(name, true);
    EXPECT_FALSE(ui.isWindowVisible(name));
    EXPECT_FALSE(w.controlsBuilt());
    EXPECT_EQ(sink.of(EventKind::Moved).size(), 1u);
    EXPECT_EQ(sink.of(EventKind::SizeChanged).size(), 1u);

    // The first control read builds every control, raises no event, and applies the settings kept
    // before the build.
    const std::size_t events = sink.events.size();
    EXPECT_EQ(ui.text(G("示例窗口.编辑框1")), G("开头"));
    EXPECT_TRUE(w.controlsBuilt());
    EXPECT_EQ(sink.events.size(), events);
    EXPECT_EQ(ui.text(G("示例窗口.透明标签1")), G("名字"));
    EXPECT_EQ(ui.timerPeriod(G("示例窗口.时钟1")), 0);
    EXPECT_EQ(ui.windowCaption(name), G("新标题"));
    EXPECT_EQ(ui.windowGeometry(name), (Rect{40, 50, 320, 210}));
    EXPECT_EQ(ui.windowBackground(name), Rgb(5, 186, 73));
    // The background kept while the controls were unmade reaches the label once it is built.
    EXPECT_EQ(w.widget(G("透明标签1"))->palette().color(QPalette::Window), QColor(5, 186, 73));
    EXPECT_EQ(ui.windowOpacity(name), 200);
    EXPECT_TRUE(ui.isAlwaysOnTop(name));
    // After the build a text change is reported under the bare control name, without the window
    // prefix.
    ui.setText(G("示例窗口.编辑框1"), G("后来"));
    EXPECT_EQ(sink.names(EventKind::TextChanged), std::vector<std::string>{"编辑框1"});
}

// Showing a window makes its controls first; a layout whose timer runs from the start has
// them made at once, so that the timer ticks as it always did.
TEST_F(FacadeTest, ShownOrTickingWindowsHaveTheirControls) {
    const std::string shown = G("示例窗口");
    ui.addWindow(SampleWindow(shown));
    ui.showWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui.window(shown)));
    EXPECT_TRUE(ui.window(shown)->controlsBuilt());
    EXPECT_TRUE(ui.window(shown)->widget(G("透明标签1"))->isVisible());

    WindowSpec ticking = SampleWindow(G("计时窗口"));
    // A period of 5 on the layout's timer makes the controls get built when the window is added,
    // so ticks start without any showing; each tick event carries its window's name.
    ticking.controls.back().period = 5;
    ui.addWindow(ticking);
    EXPECT_TRUE(ui.window(ticking.name)->controlsBuilt());
    ASSERT_TRUE(WaitFor([&] { return !sink.of(EventKind::TimerTick).empty(); }));
    EXPECT_EQ(sink.of(EventKind::TimerTick).front().window, ticking.name);
}

// Boxes and dialogs go through the presenter, which a test (or a scripted run) can answer.
TEST_F(FacadeTest, DialogsGoThroughThePresenter) {
    // Scripted presenter: it answers No to every box, records the box text and "<extension>
    // save|open", and returns "/tmp/a.<extension>".
    struct Scripted : MessagePresenter {
        MessageAnswer ask(const MessageBoxSpec& box) override {
            asked.push_back(box.text);
            return MessageAnswer::No;
        }
        std::optional<std::string> chooseFile(const FileDialogSpec& spec, bool saving) override {
            chosen.push_back(spec.defaultExtension + (saving ? " save" : " open"));
            return "/tmp/a." + spec.defaultExtension;
        }
        std::vector<std::string> asked, chosen;
    } scripted;
    ui.setPresenter(&scripted);
    EXPECT_EQ(ui.showMessage({G("是否使用推荐背景颜色？"), "Kalamo", MessageButtons::YesNo,
                              MessageIcon::None}),
              MessageAnswer::No);
    FileDialogSpec spec;
    spec.defaultExtension = "txt";
    // The save dialog reaches chooseFile with saving true and the open dialog with false, which
    // the recorded "txt save" and "kmt open" confirm.
    EXPECT_EQ(ui.saveFileDialog(spec), "/tmp/a.txt");
    spec.defaultExtension = "kmt";
    EXPECT_EQ(ui.openFileDialog(spec), "/tmp/a.kmt");
    EXPECT_EQ(scripted.asked, std::vector<std::string>{G("是否使用推荐背景颜色？")});
    EXPECT_EQ(scripted.chosen, (std::vector<std::string>{"txt save", "kmt open"}));
    // The presenter is a local, so the facade's pointer to it is cleared before it goes out of
    // scope.
    ui.setPresenter(nullptr);
}

}  // namespace
}  // namespace kalamo::test
