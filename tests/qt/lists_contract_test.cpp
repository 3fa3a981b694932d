// What the planning lists' windows rely on, checked against the fake and the Qt
// implementation alike: the date box's text, and presses and focus reaching the edit boxes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "qt_test_support.h"
#include "support/fake_ui.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

std::string Schedule(const char* control) {
    return std::string(kScheduleWindow) + "." + G(control);
}

template <class Ui>
class ListsContract : public testing::Test {
  protected:
    Ui ui;
};

using Implementations = testing::Types<FakeUi, QtUiFacade>;
TYPED_TEST_SUITE(ListsContract, Implementations);

TYPED_TEST(ListsContract, DateBoxKeepsTheDateItIsGiven) {
    const std::string box = Schedule("日期框1");
    for (const char* date : {"2016-02-03", "1999-12-31", "2024-02-29"}) {
        this->ui.setText(box, date);
        EXPECT_EQ(this->ui.text(box), date);
    }
}

// The real date box refuses a text that is no date and keeps the one it had.
TEST(ListsQt, DateBoxIgnoresATextThatIsNoDate) {
    QtUiFacade ui;
    const std::string box = Schedule("日期框1");
    ui.setText(box, "2016-02-03");
    for (const char* bad : {"", "2016-13-01", "heute"}) {
        ui.setText(box, bad);
        EXPECT_EQ(ui.text(box), "2016-02-03");
    }
}

// A left press into an edit box and the focus arriving there both reach the logic, which
// may empty the box.
TEST(ListsQt, EditBoxesReportPressesAndFocus) {
    QtUiFacade ui;
    RecordingSink sink;
    ui.setEventSink(&sink);
    ui.showWindow(kScheduleWindow);
    LayoutWindow* window = ui.window(kScheduleWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* hour = qobject_cast<QLineEdit*>(window->widget(G("编辑框1")));
    auto* minute = qobject_cast<QLineEdit*>(window->widget(G("编辑框2")));
    ASSERT_TRUE(hour && minute);
    QTest::mouseClick(minute, Qt::LeftButton);
    QTest::mouseClick(hour, Qt::RightButton);
    minute->clearFocus();
    hour->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(sink.names(EventKind::LeftPress), std::vector<std::string>{"编辑框2"});
    const std::vector<std::string> focused = sink.names(EventKind::GotFocus);
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back(), "编辑框1");
    ui.setEventSink(nullptr);
}

// The transfer window's status line wraps its texts; the opening one and the longest one a
// send puts there must show whole, not clipped at the line's edges.
TEST(ListsQt, TransferStatusLineHoldsItsTextsWhole) {
    QtUiFacade ui;
    ui.showWindow(kTransferWindow);
    LayoutWindow* window = ui.window(kTransferWindow);
    ASSERT_NE(window, nullptr);
    auto* line = qobject_cast<QLabel*>(window->widget(G("提示")));
    ASSERT_NE(line, nullptr);
    line->setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));  // the program's face
    const std::string status = std::string(kTransferWindow) + "." + G("提示");
    for (const std::string& text :
         {FindControl(TransferWindowLayout(), G("提示"))->text,
          G("建立连接成功，请打开接收方的K穿越功能并选择接收。传输结束前不要关闭本窗口。"
            "传输失败可以再试一次")}) {
        ui.setText(status, text);
        EXPECT_LE(line->heightForWidth(line->contentsRect().width()), line->contentsRect().height())
            << line->text().toStdString();
    }
}

}  // namespace
}  // namespace kalamo::test
