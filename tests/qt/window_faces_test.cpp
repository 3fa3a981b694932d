#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTextLayout>
#include <QWindow>

#include "qt_test_support.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

// A text label has the height its wrapped lines take at the program's face: lines squeezed
// into less touch each other, and the last one is cut.
TEST(WindowFacesTest, EveryLabelHoldsItsLinesWhole) {
    QtUiFacade ui;
    for (const WindowSpec* spec : OtherWindowLayouts()) {
        LayoutWindow* window = ui.window(spec->name);
        ASSERT_NE(window, nullptr);
        for (const ControlSpec& control : spec->controls) {
            if (control.kind != ControlKind::Label && control.kind != ControlKind::TransparentLabel)
                continue;
            auto* label = qobject_cast<QLabel*>(window->widget(control.name));
            if (!label || label->text().isEmpty()) continue;
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->fontMetrics().height();
            EXPECT_LE(needed, label->height())
                << GbkToUtf8(spec->name) << "." << GbkToUtf8(control.name);
        }
    }
}

// The settings panel lies over the editor: on every page, no letter of the text beneath
// shows through it, neither beside the tabs nor along its button row.
TEST(WindowFacesTest, TheSettingsPanelHidesTheTextBeneath) {
    QtUiFacade ui;
    ui.showWindow(kMainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    const std::string panel = MainWindowWidget::SettingsPanelName();
    ui.setVisible(panel, true);
    const QRect area = ui.mainWindow().widget(panel)->geometry();
    std::string text;
    for (int line = 0; line < 60; ++line)
        text +=
            G("一行很长的文字，看设置面板下面透不透出来。一行很长的文字，看设置面板下面透不透出来。"
              "\r\n");
    for (int page = 0; page < 4; ++page) {
        ui.selectTabPage(G("高级选择夹1"), page);
        ui.editor().setText("");
        const QImage bare = ui.mainWindow().grab(area).toImage();
        ui.editor().setText(text);
        const QImage over = ui.mainWindow().grab(area).toImage();
        EXPECT_TRUE(bare == over) << "the text shows through page " << page;
    }
}

}  // namespace
}  // namespace kalamo::test
