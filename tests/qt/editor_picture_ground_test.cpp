// The editor's picture ground as the screen shows it: the piece of the main window's picture
// under the text area, staying with the window while the text scrolls.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "qt_test_support.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

// Squares of 8 pixels in two colours: a piece cut one pixel off shows the wrong colour
// along every edge.
QImage Checkerboard(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(230, 120, 0) : qRgb(0, 90, 200));
    return image;
}

std::string PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class EditorPictureGround : public testing::Test {
  protected:
    EditorPictureGround() {
        ui.showWindow(kMainWindow);
        window().resize(1000, 700);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        EXPECT_TRUE(ui.setWindowBackgroundPicture(kMainWindow, PngOf(picture)));
        const Rect place = ui.editor().geometry();
        const int inset = ui.editor().frameInset();
        EXPECT_TRUE(
            ui.editor().setBackgroundPicture(PngOf(picture), place.x + inset, place.y + inset));
    }

    MainWindowWidget& window() { return ui.mainWindow(); }
    QWidget& viewport() { return *ui.editor().widget().viewport(); }

    // What the screen shows, from the window's own backing store: a scroll that moved old
    // pixels would show here.
    QImage screen() {
        QTest::qWait(50);
        return window().screen()->grabWindow(window().winId()).toImage();
    }

    // Points of the text area right of the text, where the ground shows; each compared with
    // the picture at its place in the window, or the button face beyond the picture.
    void expectGroundAligned(const char* when) {
        const QImage shown = screen();
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        int covered = 0, beyond = 0;
        for (const QPoint p : {QPoint(600, 40), QPoint(613, 57), QPoint(700, 203), QPoint(751, 330),
                               QPoint(620, 520), QPoint(805, 610)}) {
            const QPoint inWindow = viewport().mapTo(&window(), p);
            if (!viewport().rect().contains(p)) continue;
            const QRgb expected =
                picture.rect().contains(inWindow) ? picture.pixel(inWindow) : face.rgb();
            (picture.rect().contains(inWindow) ? covered : beyond)++;
            EXPECT_EQ(QColor(shown.pixel(inWindow)), QColor(expected))
                << when << " at " << p.x() << "," << p.y();
        }
        EXPECT_GE(covered, 3) << when;
        EXPECT_GE(beyond, 1) << when;
    }

    QImage picture = Checkerboard(900, 480);
    QtUiFacade ui;
};

TEST_F(EditorPictureGround, ThePieceUnderTheEditorShowsUnderTheTextAndStaysWhenItScrolls) {
    // The text area begins where frameInset says, inside the editor's place.
    const int inset = ui.editor().frameInset();
    EXPECT_EQ(viewport().mapTo(&ui.editor().widget(), QPoint(0, 0)), QPoint(inset, inset));
    // The window's own picture shows beside its transparent title.
    const QPoint title(700, 10);
    EXPECT_EQ(QColor(screen().pixel(title)), QColor(picture.pixel(title)));

    std::string text;
    for (int i = 0; i < 300; ++i) text += G("第") + std::to_string(i) + "\r\n";
    ui.editor().setText(text);
    expectGroundAligned("after setText");

    // The text itself is drawn over the ground.
    const QImage shown = screen();
    int textPixels = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) {
            const QPoint inWindow = viewport().mapTo(&window(), QPoint(x, y));
            textPixels += shown.pixel(inWindow) != picture.pixel(inWindow);
        }
    EXPECT_GT(textPixels, 20);

    QScrollBar& bar = *ui.editor().widget().verticalScrollBar();
    ASSERT_GT(bar.maximum(), 10);
    bar.setValue(7);
    expectGroundAligned("after a scroll of 7 lines");
    bar.setValue(bar.value() + 1);
    expectGroundAligned("after one more line");
    ui.editor().setSelectionStart(ui.editor().textLength());
    ui.editor().replaceSelection(G("尾"));
    expectGroundAligned("after typing at the end");
}

// Alone in its window, with nothing over it, the editor's area is one Qt may scroll by moving
// its pixels: the picture must not move with them.
TEST(EditorPictureGroundAlone, AScrollRepaintsThePieceWhereItWas) {
    const QImage picture = Checkerboard(500, 400);
    QWidget window;
    window.resize(520, 420);
    QPlainTextEdit edit(&window);
    edit.setGeometry(30, 40, 300, 200);
    QtEditorView view(edit, [] {});
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
    view.setText(text);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint corner = edit.viewport()->mapTo(&window, QPoint(0, 0));
    ASSERT_TRUE(view.setBackgroundPicture(PngOf(picture), corner.x(), corner.y()));
    for (int value : {0, 3, 4, 20}) {
        edit.verticalScrollBar()->setValue(value);
        QTest::qWait(50);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        for (const QPoint p : {QPoint(150, 20), QPoint(203, 91), QPoint(260, 150)}) {
            const QPoint at = edit.viewport()->mapTo(&window, p);
            EXPECT_EQ(QColor(shown.pixel(at)), QColor(picture.pixel(at)))
                << "scrolled to " << value << " at " << p.x() << "," << p.y();
        }
    }
}

}  // namespace
}  // namespace kalamo::test
