// Operations of UiFacade that the scenario tests rely on, checked against the fake and the
// Qt implementation alike, so the fake cannot promise what the real window breaks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>

#include "qt_test_support.h"
#include "support/fake_ui.h"
#include "ui/layouts/first_run_layouts.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

// Refuses the first close of the main window, as shut-down does when the text could not
// be saved, and lets the next one through.
class RefusingSink : public EventSink {
  public:
    explicit RefusingSink(UiFacade& ui) : ui_(ui) {}
    void handle(const UiEvent& e) override {
        if (e.kind != EventKind::WillBeDestroyed) return;
        if (++closes == 1) ui_.cancelClose(kMainWindow);
    }
    int closes = 0;

  private:
    UiFacade& ui_;
};

template <class Ui>
class UiFacadeContract : public testing::Test {
  protected:
    UiFacadeContract() { ui.showWindow(kMainWindow); }
    ~UiFacadeContract() override { ui.setEventSink(nullptr); }
    Ui ui;
};

// Typing into an edit box of another window, as a person at the keyboard would.
void TypeInto(FakeUi& ui, const std::string& control, const std::string& text) {
    ui.type(control, text);
}

void TypeInto(QtUiFacade& ui, const std::string& control, const std::string& text) {
    const std::size_t dot = control.find('.');
    ASSERT_NE(dot, std::string::npos);
    QWidget* box = ui.window(control.substr(0, dot))->widget(control.substr(dot + 1));
    ASSERT_TRUE(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box));
    QTest::keyClicks(box, QString::fromStdString(text));
}

// The person cancels the print dialog that the next print opens.
void CancelNextPrint(FakeUi& ui) {
    ui.cancelNextPrint();
}

void CancelNextPrint(QtUiFacade&) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->reject();
        timer->stop();
        timer->deleteLater();
    });
    timer->start(10);
}

using Implementations = testing::Types<FakeUi, QtUiFacade>;
TYPED_TEST_SUITE(UiFacadeContract, Implementations);

TYPED_TEST(UiFacadeContract, ACloseRefusedByItsHandlerLeavesTheWindowOpen) {
    RefusingSink sink(this->ui);
    this->ui.setEventSink(&sink);
    this->ui.closeWindow(kMainWindow);
    EXPECT_EQ(sink.closes, 1);
    EXPECT_TRUE(this->ui.isWindowVisible(kMainWindow));
    this->ui.closeWindow(kMainWindow);
    EXPECT_EQ(sink.closes, 2);
    EXPECT_FALSE(this->ui.isWindowVisible(kMainWindow));
}

TYPED_TEST(UiFacadeContract, TheScreenAreaHoldsACentredWindow) {
    const Rect area = this->ui.screenArea(kMainWindow);
    ASSERT_GT(area.width, 400);
    ASSERT_GT(area.height, 400);
    this->ui.resizeWindow(kMainWindow, {500, 450});
    this->ui.centreWindow(kMainWindow);
    const Rect place = this->ui.windowGeometry(kMainWindow);
    EXPECT_GE(place.x, area.x);
    EXPECT_GE(place.y, area.y);
    EXPECT_LE(place.x + place.width, area.x + area.width);
    EXPECT_LE(place.y + place.height, area.y + area.height);
}

// A failed calculation empties the clipboard of text: what was there before must not come back.
TYPED_TEST(UiFacadeContract, TheClipboardGivesBackItsTextAndCanBeEmptied) {
    this->ui.setClipboardText(G("甲\r\n6220.8"));
    EXPECT_EQ(this->ui.clipboardText(), G("甲\r\n6220.8"));
    this->ui.setClipboardText("");
    EXPECT_EQ(this->ui.clipboardText(), "");
}

// The find window's direction buttons share their group box: one of them is always checked.
TYPED_TEST(UiFacadeContract, CheckingARadioButtonUnchecksTheOtherOfItsGroup) {
    const std::string up = kFindWindow + G(".单选框1"), down = kFindWindow + G(".单选框2");
    EXPECT_EQ(this->ui.text(up), G("向上(&U)"));
    EXPECT_FALSE(this->ui.isChecked(up));
    EXPECT_TRUE(this->ui.isChecked(down));
    this->ui.setChecked(up, true);
    EXPECT_TRUE(this->ui.isChecked(up));
    EXPECT_FALSE(this->ui.isChecked(down));
    this->ui.setChecked(up, false);
    EXPECT_TRUE(this->ui.isChecked(up));
    EXPECT_FALSE(this->ui.isChecked(down));
    this->ui.setChecked(down, true);
    EXPECT_FALSE(this->ui.isChecked(up));
    EXPECT_TRUE(this->ui.isChecked(down));
}

TYPED_TEST(UiFacadeContract, TypingReplacesAnEditBoxTextSelectedAsAWhole) {
    RecordingSink sink;
    this->ui.setEventSink(&sink);
    const std::string box = kFindWindow + G(".编辑框1");
    this->ui.setText(box, "abc");
    this->ui.selectAllText(box);
    TypeInto(this->ui, box, "x");
    EXPECT_EQ(this->ui.text(box), "x");
    this->ui.selectAllText(box);
    this->ui.setText(box, "abc");
    TypeInto(this->ui, box, "y");
    EXPECT_EQ(this->ui.text(box), "abcy");
}

// The writing record's charts give back the figures they show; a control that draws no chart
// keeps none.
TYPED_TEST(UiFacadeContract, ChartsGiveBackTheirFiguresAndOtherControlsNone) {
    const ChartData figures{{"2026-12-12", "2026-12-13"}, {1200, 0}, 1000};
    for (const char* chart : {".今日进度", ".近30天", ".年历"}) {
        const std::string control = kRecordWindow + G(chart);
        SCOPED_TRACE(chart);
        this->ui.setChartData(control, figures);
        EXPECT_EQ(this->ui.chartData(control), figures);
    }
    const std::string label = kRecordWindow + G(".今日");
    this->ui.setChartData(label, figures);
    EXPECT_EQ(this->ui.chartData(label), ChartData{});
}

// The statistics box only shows the counts: typing into it changes nothing.
TYPED_TEST(UiFacadeContract, AReadOnlyBoxKeepsItsTextWhenTypedInto) {
    RecordingSink sink;
    this->ui.setEventSink(&sink);
    const std::string box = kStatisticsWindow + G(".高级字数统计");
    this->ui.showWindow(kStatisticsWindow);
    this->ui.setText(box, G("字数：3"));
    sink.events.clear();
    TypeInto(this->ui, box, "x");
    EXPECT_EQ(this->ui.text(box), G("字数：3"));
    for (const UiEvent& e : sink.events) EXPECT_NE(e.kind, EventKind::TextChanged) << e.control;
}

// A window opened without blocking is closed and opened again as often as the person likes;
// each close is reported.
TYPED_TEST(UiFacadeContract, AModelessWindowClosesEveryTimeItIsShown) {
    RecordingSink sink;
    this->ui.setEventSink(&sink);
    for (int round = 0; round < 2; ++round) {
        this->ui.showWindow(kFindWindow);
        EXPECT_TRUE(this->ui.isWindowVisible(kFindWindow));
        this->ui.closeWindow(kFindWindow);
        EXPECT_FALSE(this->ui.isWindowVisible(kFindWindow));
        EXPECT_EQ(sink.of(EventKind::WillBeDestroyed).size(), round + 1u);
    }
    EXPECT_EQ(this->ui.windowSize(kFindWindow), (Size{346, 126}));
    EXPECT_EQ(this->ui.windowSize(kReplaceWindow), (Size{387, 176}));
}

// A sound starts and returns at once, any number may overlap, and without an audio device
// (as here) it is silent: asking for a device may log once, a sound itself never does.
TYPED_TEST(UiFacadeContract, SoundsReturnAtOnceAndLogNothingPerSound) {
    const BuiltInSound all[] = {BuiltInSound::KeyClassic, BuiltInSound::KeyApple,
                                BuiltInSound::KeyDrop};
    this->ui.playSound(BuiltInSound::KeyClassic);
    WarningLog log;
    for (int i = 0; i < 100; ++i)
        for (BuiltInSound sound : all) this->ui.playSound(sound);
    QTest::qWait(20);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
}

TYPED_TEST(UiFacadeContract, ACancelledPrintDialogPrintsNothing) {
    CancelNextPrint(this->ui);
    EXPECT_FALSE(this->ui.printText("text"));
}

// The first-run wizard's fade: each tick of its timer lowers its window's opacity, the
// third one stops the timer.
class FadeSink : public EventSink {
  public:
    explicit FadeSink(UiFacade& ui) : ui_(ui) {}
    void handle(const UiEvent& e) override {
        if (e.kind != EventKind::TimerTick || e.window != kWizardWindow) return;
        ++ticks;
        ui_.setWindowOpacity(kWizardWindow, 255 - ticks);
        if (ticks == 3) ui_.setTimerPeriod(std::string(kWizardWindow) + G(".时钟1"), 0);
    }
    int ticks = 0;

  private:
    UiFacade& ui_;
};

// While the logic waits, a timer of another window ticks at its pace and its handler runs; a
// window asked to stay on top keeps that when shown, whatever the main window does.
TYPED_TEST(UiFacadeContract, AWaitRunsTheTimersOfAWindowKeptOnTop) {
    FadeSink sink(this->ui);
    this->ui.setEventSink(&sink);
    const std::string timer = std::string(kWizardWindow) + G(".时钟1");
    EXPECT_EQ(this->ui.windowSize(kWizardWindow), (Size{757, 531}));
    EXPECT_EQ(this->ui.windowSize(kAgreementWindow), (Size{588, 377}));
    EXPECT_EQ(this->ui.timerPeriod(timer), 0);
    this->ui.setAlwaysOnTop(kWizardWindow, true);
    this->ui.showWindow(kWizardWindow);
    EXPECT_TRUE(this->ui.isAlwaysOnTop(kWizardWindow));
    EXPECT_FALSE(this->ui.isAlwaysOnTop(kMainWindow));
    this->ui.setTimerPeriod(timer, 20);
    this->ui.wait(300);
    EXPECT_EQ(sink.ticks, 3);
    EXPECT_EQ(this->ui.timerPeriod(timer), 0);
    EXPECT_EQ(this->ui.windowOpacity(kWizardWindow), 252);
    this->ui.wait(0);
    EXPECT_EQ(sink.ticks, 3);
    this->ui.setAlwaysOnTop(kWizardWindow, false);
    this->ui.closeWindow(kWizardWindow);
    this->ui.showWindow(kWizardWindow);
    EXPECT_FALSE(this->ui.isAlwaysOnTop(kWizardWindow));
    this->ui.closeWindow(kWizardWindow);
}

// What each operation raises, on the fake and on the Qt widgets alike: a scenario test must
// not pass because the fake left out an event the real window raises, nor the other way.
struct Key {
    int virtualKey;
    Qt::Key qt;
    int modifiers;
};
const Key kF2{113, Qt::Key_F2, 0}, kF4{115, Qt::Key_F4, 0}, kF5{116, Qt::Key_F5, 0},
    kShiftF5{116, Qt::Key_F5, kModShift}, kCtrlL{'L', Qt::Key_L, kModCtrl},
    kCtrlF{'F', Qt::Key_F, kModCtrl}, kCtrlH{'H', Qt::Key_H, kModCtrl};

class FakeEvents {
  public:
    EditorView& view() { return editor; }
    void settle() {}
    void press(const std::string& control, const Key& key) {
        ui.pressKey(control, key.virtualKey, key.modifiers);
    }
    void activate(const std::string& window) { ui.activateWindow(window); }

    FakeUi ui;
    FakeEditor editor{ui};
};

class QtEvents {
  public:
    QtEvents() {
        ui.editor().setEnabled(true);
        ui.showWindow(kMainWindow);
        ui.mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ui.mainWindow()));
    }
    EditorView& view() { return ui.editor(); }
    // Activation and focus come through the event loop.
    void settle() { QTest::qWait(50); }
    // A key pressed with the focus in a control of the main window.
    void press(const std::string& control, const Key& key) {
        QWidget* target = ui.mainWindow().widget(control);
        ASSERT_NE(target, nullptr);
        target->setFocus();
        Qt::KeyboardModifiers modifiers;
        if (key.modifiers & kModCtrl) modifiers |= Qt::ControlModifier;
        if (key.modifiers & kModShift) modifiers |= Qt::ShiftModifier;
        QTest::keyClick(target, key.qt, modifiers);
    }
    void activate(const std::string& window) {
        LayoutWindow* w = ui.window(window);
        ASSERT_NE(w, nullptr);
        w->windowHandle()->requestActivate();
        // A main window counts as active while its transient child has the focus.
        EXPECT_TRUE(WaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); }));
    }

    QtUiFacade ui;
};

struct Raised {
    std::string window, control;
    EventKind kind;
    int key = 0, modifiers = 0;
    bool operator==(const Raised&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Raised& r) {
    return out << GbkToUtf8(r.window) << "/" << GbkToUtf8(r.control) << " kind "
               << static_cast<int>(r.kind) << " key " << r.key << "+" << r.modifiers;
}

template <class Subject>
struct EventRow {
    const char* operation;
    std::function<void(Subject&)> before, operate;
    std::vector<Raised> raised;
};

// The keys Shift and Ctrl on their own are reported before the key they modify; these rows
// look at the key itself.
std::vector<Raised> Relevant(const std::vector<UiEvent>& events) {
    std::vector<Raised> kept;
    for (const UiEvent& e : events) {
        if (e.kind == EventKind::KeyPress && e.key >= 16 && e.key <= 18) continue;
        kept.push_back({e.window, e.control, e.kind, e.key, e.modifiers});
    }
    return kept;
}

template <class S>
std::vector<EventRow<S>> EventRows() {
    const std::string editor = G("编辑框1"), title = G("章节名称");
    const Raised edited{kMainWindow, editor, EventKind::TextChanged};
    const auto nothing = [](S&) {};
    const auto holdsAbc = [](S& s) {
        s.view().setText("abc");
        s.view().setSelectionStart(1);
    };
    const auto writingOff = [title](S& s) {
        s.ui.setMenuEnabled(kMenuEdit, false);
        s.ui.focus(title);
    };
    const auto chosen = [](const char* item) {
        return std::vector<Raised>{{kMainWindow, item, EventKind::MenuChosen}};
    };
    std::vector<EventRow<S>> rows = {
        {"editor setText", nothing, [](S& s) { s.view().setText("abc"); }, {edited}},
        {"editor setText, same text", holdsAbc, [](S& s) { s.view().setText("abc"); }, {edited}},
        {"editor replaceSelection",
         holdsAbc,
         [](S& s) { s.view().replaceSelection("x"); },
         {edited}},
        {"editor replaceSelection, nothing by nothing",
         holdsAbc,
         [](S& s) { s.view().replaceSelection(""); },
         {}},
        {"editor deleteSelection",
         holdsAbc,
         [](S& s) {
             s.view().setSelectionLength(1);
             s.view().deleteSelection();
         },
         {edited}},
        {"editor deleteSelection, nothing selected",
         holdsAbc,
         [](S& s) { s.view().deleteSelection(); },
         {}},
        {"editor paste",
         [holdsAbc](S& s) {
             holdsAbc(s);
             s.ui.setClipboardText(G("甲"));
         },
         [](S& s) { s.view().pasteClipboard(); },
         {edited}},
        {"editor paste of an empty clipboard over a selection",
         [holdsAbc](S& s) {
             holdsAbc(s);
             s.view().setSelectionLength(1);
             s.ui.setClipboardText("");
         },
         [](S& s) { s.view().pasteClipboard(); },
         {}},
        {"editor selection, font and colours",
         holdsAbc,
         [](S& s) {
             s.view().setSelectionLength(2);
             s.view().selectAll();
             s.view().setFontSize(25);
             s.view().setTextColour(Rgb(1, 2, 3));
             s.view().setBackColour(Rgb(4, 5, 6));
         },
         {}},
        {"setText of an edit box",
         nothing,
         [](S& s) { s.ui.setText(kFindWindow + G(".编辑框1"), "abc"); },
         {{kFindWindow, G("编辑框1"), EventKind::TextChanged}}},
        {"setText of an edit box, same text",
         [](S& s) { s.ui.setText(kFindWindow + G(".编辑框1"), "abc"); },
         [](S& s) { s.ui.setText(kFindWindow + G(".编辑框1"), "abc"); },
         {}},
        {"setText of a multi-line box",
         nothing,
         [](S& s) { s.ui.setText(kStatisticsWindow + G(".高级字数统计"), "abc"); },
         {{kStatisticsWindow, G("高级字数统计"), EventKind::TextChanged}}},
        {"setChecked, setListIndex, setPickerColour",
         nothing,
         [](S& s) {
             s.ui.setChecked(kFindWindow + G(".选择框1"), true);
             s.ui.setChecked(G("自动保存"), true);
             s.ui.setListIndex(G("键盘音"), 2);
             s.ui.setPickerColour(G("颜色"), Rgb(9, 8, 7));
         },
         {}},
        {"moveWindow and resizeWindow",
         [](S& s) {
             s.ui.moveWindow(kMainWindow, 20, 30);
             s.ui.resizeWindow(kMainWindow, {900, 700});
         },
         [](S& s) {
             s.ui.moveWindow(kMainWindow, 20, 30);
             s.ui.resizeWindow(kMainWindow, {900, 700});
             s.ui.moveWindow(kMainWindow, 40, 30);
             s.ui.resizeWindow(kMainWindow, {900, 720});
         },
         {{kMainWindow, "", EventKind::Moved}, {kMainWindow, "", EventKind::SizeChanged}}},
        {"focus on an edit box",
         [](S& s) { s.view().focus(); },
         [title](S& s) { s.ui.focus(title); },
         {{kMainWindow, title, EventKind::GotFocus}}},
        {"showWindow, then waiting for the window to have the focus",
         [](S& s) {  // placed by its first showing
             s.ui.showWindow(kStatisticsWindow);
             s.activate(kStatisticsWindow);
             s.ui.hideWindow(kStatisticsWindow);
             s.activate(kMainWindow);
         },
         [](S& s) {
             s.ui.showWindow(kStatisticsWindow);
             s.activate(kStatisticsWindow);
         },
         {{kStatisticsWindow, "", EventKind::GotFocus}}},
        {"the person activates the statistics window",
         [](S& s) {
             s.ui.showWindow(kStatisticsWindow);
             s.activate(kStatisticsWindow);
             s.activate(kMainWindow);
         },
         [](S& s) { s.activate(kStatisticsWindow); },
         {{kStatisticsWindow, "", EventKind::GotFocus}}},
        {"F5 with the editing menu disabled", writingOff, [title](S& s) { s.press(title, kF5); },
         chosen(kMenuInsertTime)},
        {"Ctrl+L with the editing menu disabled", writingOff,
         [title](S& s) { s.press(title, kCtrlL); }, chosen(kMenuInsertDivider)},
        {"Ctrl+F with the editing menu disabled", writingOff,
         [title](S& s) { s.press(title, kCtrlF); }, chosen(kMenuFind)},
        {"Ctrl+H with the editing menu disabled", writingOff,
         [title](S& s) { s.press(title, kCtrlH); }, chosen(kMenuReplace)},
        {"F2 with the editing menu disabled", writingOff, [title](S& s) { s.press(title, kF2); },
         chosen(kMenuLargeFont)},
        {"F4 with its item disabled", [](S& s) { s.ui.setMenuEnabled(kMenuInsertSchedule, false); },
         [editor](S& s) { s.press(editor, kF4); }, chosen(kMenuInsertSchedule)},
        {"Shift+F5 in the editor",
         nothing,
         [editor](S& s) { s.press(editor, kShiftF5); },
         {{kMainWindow, editor, EventKind::KeyPress, 116, kModShift}}},
    };
    return rows;
}

template <class S>
class EventContract : public testing::Test {};
using EventSubjects = testing::Types<FakeEvents, QtEvents>;
TYPED_TEST_SUITE(EventContract, EventSubjects);

TYPED_TEST(EventContract, EachOperationRaisesWhatTheWidgetsRaise) {
    for (const EventRow<TypeParam>& row : EventRows<TypeParam>()) {
        TypeParam subject;
        RecordingSink sink;
        subject.ui.setEventSink(&sink);
        row.before(subject);
        subject.settle();
        sink.events.clear();
        row.operate(subject);
        subject.settle();
        EXPECT_EQ(Relevant(sink.events), row.raised) << row.operation;
        subject.ui.setEventSink(nullptr);
    }
}

}  // namespace
}  // namespace kalamo::test
