#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "qt_test_support.h"
#include "stats/statistics_window_controller.h"
#include "support/test_kalamo.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

// The statistics window over the real widgets: built hidden from its layout, filled while
// hidden, shown docked against the main window, and typing stays with the editor.
TEST(StatisticsWindowQtTest, ShownDockedWithTheFocusLeftInTheEditor) {
    QtUiFacade ui;
    TestKalamo t;
    Kalamo k{
        Services{ui, ui.editor(), t.settings, t.files, t.clock, t.paths, t.processes, t.places},
        {}};
    StatisticsWindowController statistics(k);
    const std::string box = std::string(kStatisticsWindow) + G(".高级字数统计");
    EXPECT_EQ(GbkToUtf8(ui.text(box)), "开始书写之后会显示详细的字数统计");

    ui.editor().setEnabled(true);
    ui.showWindow(kMainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.mainWindow()));
    ui.editor().setText(G("ab，12\r\n汉字"));
    statistics.onTextChanged(ui.editor().text());
    EXPECT_EQ(GbkToUtf8(ui.statusText(0)), "当前字数：  5");
    EXPECT_EQ(GbkToUtf8(ui.text(box)),
              "字数统计\r\n汉字数量：3\r\n英文数量：2\r\n符号数量：2\r\n数字数量：2\r\n段落数："
              "2\r\n当前字数：  5");

    statistics.setShown(true);
    EXPECT_TRUE(ui.isWindowVisible(kStatisticsWindow));
    EXPECT_EQ(ui.windowSize(kStatisticsWindow), (Size{276, 217}));
    auto* editor = &ui.editor().widget();
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == editor; }));
    EXPECT_TRUE(WaitFor([&] { return ui.mainWindow().isActiveWindow(); }));

    statistics.setShown(false);
    EXPECT_FALSE(ui.isWindowVisible(kStatisticsWindow));
}

// The seven lines of large counts each stand whole, unwrapped, inside what the window shows
// of its box (the box is a little wider than the window).
TEST(StatisticsWindowQtTest, EveryLineOfTheCountsStandsWhole) {
    QtUiFacade ui;
    const std::string box = std::string(kStatisticsWindow) + G(".高级字数统计");
    ui.setText(box,
               G("字数统计\r\n汉字数量：1234567.5\r\n英文数量：1234567\r\n符号数量：1234567\r\n"
                 "数字数量：1234567\r\n段落数：1234567\r\n当前字数：  1234567"));
    ui.showWindow(kStatisticsWindow);
    LayoutWindow& window = *ui.window(kStatisticsWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* edit = qobject_cast<QPlainTextEdit*>(window.widget(G("高级字数统计")));
    ASSERT_NE(edit, nullptr);
    QWidget* viewport = edit->viewport();
    const QRect shown =
        QRect(viewport->mapTo(&window, QPoint()), viewport->size()).intersected(window.rect());
    int lines = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        ++lines;
        EXPECT_EQ(block.layout()->lineCount(), 1) << "wrapped: " << block.text().toStdString();
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const QRect line = edit->cursorRect(QTextCursor(block)).united(edit->cursorRect(end));
        EXPECT_TRUE(shown.contains(QRect(viewport->mapTo(&window, line.topLeft()), line.size())))
            << "cut: " << block.text().toStdString();
    }
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
}

// Minimised with the main window, and back with it; one the program hid meanwhile stays hidden.
// Meanwhile the program still finds them open, so that nothing treats them as new.
TEST(StatisticsWindowQtTest, GoesAndComesBackWithTheMainWindow) {
    QtUiFacade ui;
    ui.showWindow(kMainWindow);
    ui.showWindow(kStatisticsWindow);
    ui.showWindow(kFindWindow);
    ui.showWindow(kTransferWindow);
    ui.setWindowState(kMainWindow, WindowState::Minimised);
    for (const char* name : {kStatisticsWindow, kFindWindow, kTransferWindow}) {
        EXPECT_FALSE(ui.window(name)->isVisible()) << GbkToUtf8(name);
        EXPECT_TRUE(ui.isWindowVisible(name)) << GbkToUtf8(name);
    }
    ui.hideWindow(kFindWindow);
    ui.closeWindow(kTransferWindow);
    EXPECT_FALSE(ui.isWindowVisible(kFindWindow));
    EXPECT_FALSE(ui.isWindowVisible(kTransferWindow));
    ui.setWindowState(kMainWindow, WindowState::Normal);
    EXPECT_TRUE(ui.window(kStatisticsWindow)->isVisible());
    EXPECT_FALSE(ui.window(kFindWindow)->isVisible());
    EXPECT_FALSE(ui.window(kTransferWindow)->isVisible());
}

}  // namespace
}  // namespace kalamo::test
