#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QWindow>
#include <optional>

#include "qt_test_support.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/layout_window.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"
// Xlib last: its macros clash with Qt's names.
#include <X11/Xlib.h>

namespace kalamo::test {
namespace {

// The place of a native window in the X server's stacking order, bottom first; none where
// there is no X server.
std::optional<unsigned> StackPlace(const QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    XSync(display, False);
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<unsigned> place;
    for (unsigned i = 0; i < count; ++i)
        if (children[i] == window.winId()) place = i;
    if (children) XFree(children);
    return place;
}

// The tool windows stay above the main window, also when the main window is shown again
// (as the statistics window does to hand the focus back) after a click in the editor.
TEST(ToolWindowsTest, StayAboveTheMainWindow) {
    QtUiFacade ui;
    ui.showWindow(kMainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.mainWindow()));
    const char* const tools[] = {
        kConversionWindow, kTranslationWindow, kFindWindow,     kReplaceWindow, kPhraseWindow,
        kScheduleWindow,   kShoppingWindow,    kTransferWindow, kNameWindow,    kPlayerWindow};
    for (const char* tool : tools) {
        ui.showWindow(tool);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui.window(tool)));
    }
    QTest::mouseClick(ui.editor().widget().viewport(), Qt::LeftButton);
    ui.showWindow(kMainWindow);
    QTest::qWait(100);
    const std::optional<unsigned> main = StackPlace(ui.mainWindow());
    for (const char* tool : tools) {
        LayoutWindow& window = *ui.window(tool);
        EXPECT_EQ(window.windowHandle()->transientParent(), ui.mainWindow().windowHandle())
            << GbkToUtf8(tool);
        const std::optional<unsigned> place = StackPlace(window);
        if (main && place) {
            EXPECT_GT(*place, *main) << GbkToUtf8(tool) << " is beneath";
        }
    }
}

}  // namespace
}  // namespace kalamo::test
