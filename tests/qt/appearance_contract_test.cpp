// The theme and picture operations of UiFacade, checked against the fake and the Qt
// implementation alike; then what only the real widgets can show: the painted colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "qt_test_support.h"
#include "support/fake_ui.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/ink_contrast.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

// Typed fixture that builds each UiFacade implementation fresh for every test. It shows the main
// window first, so the named controls exist before any operation on them.
template <class Ui>
class AppearanceContract : public testing::Test {
  protected:
    AppearanceContract() { ui.showWindow(kMainWindow); }
    Ui ui;
};

using Implementations = testing::Types<FakeUi, QtUiFacade>;
// Runs every TYPED_TEST below once with FakeUi and once with QtUiFacade, so both must give the
// same answers.
TYPED_TEST_SUITE(AppearanceContract, Implementations);

// Encodes an 8x4 half-transparent ARGB image as PNG bytes in memory, giving a picture that decodes
// with an alpha channel.
std::string PngBytes() {
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Hot is set explicitly and Focused never is, so Focused reads back Normal's colour. A text colour
// set only for Normal also answers for Hot. Changing Normal afterwards leaves the explicitly set
// Hot colour alone.
TYPED_TEST(AppearanceContract, ButtonStatesKeepTheirColoursAndUnsetOnesFollowNormal) {
    const std::string start = G("开始书写按钮");
    this->ui.setStateBackColour(start, ButtonState::Normal, Rgb(0, 0x60, 0xC0));
    this->ui.setStateTextColour(start, ButtonState::Normal, Rgb(255, 255, 255));
    this->ui.setStateBackColour(start, ButtonState::Hot, Rgb(0, 0x88, 0xFF));
    EXPECT_EQ(this->ui.stateBackColour(start, ButtonState::Normal), Rgb(0, 0x60, 0xC0));
    EXPECT_EQ(this->ui.stateBackColour(start, ButtonState::Hot), Rgb(0, 0x88, 0xFF));
    EXPECT_EQ(this->ui.stateBackColour(start, ButtonState::Focused), Rgb(0, 0x60, 0xC0));
    EXPECT_EQ(this->ui.stateTextColour(start, ButtonState::Hot), Rgb(255, 255, 255));
    this->ui.setStateBackColour(start, ButtonState::Normal, Rgb(1, 2, 3));
    EXPECT_EQ(this->ui.stateBackColour(start, ButtonState::Hot), Rgb(0, 0x88, 0xFF));
}

// Bytes that do not decode, empty ones included, return false and clear the box to None rather
// than keeping the earlier picture. A built-in picture set afterwards replaces it.
TYPED_TEST(AppearanceContract, APictureBoxShowsPictureBytesOrStaysEmpty) {
    const std::string box = G("背景");
    EXPECT_TRUE(this->ui.setPictureBytes(box, PngBytes()));
    EXPECT_EQ(this->ui.picture(box), BuiltInPicture::Custom);
    EXPECT_FALSE(this->ui.setPictureBytes(box, "not a picture at all"));
    EXPECT_EQ(this->ui.picture(box), BuiltInPicture::None);
    EXPECT_FALSE(this->ui.setPictureBytes(box, ""));
    EXPECT_EQ(this->ui.picture(box), BuiltInPicture::None);
    this->ui.setPicture(box, BuiltInPicture::TopWin10);
    EXPECT_EQ(this->ui.picture(box), BuiltInPicture::TopWin10);
}

// Qt-only fixture that reads colours back from what the widgets actually paint, by grabbing a
// widget into an image.
struct QtLooks : testing::Test {
    QtLooks() { ui.showWindow(kMainWindow); }
    QWidget* widget(const char* name) const { return ui.mainWindow().widget(G(name)); }
    QColor pixel(QWidget* w, QPoint at) const { return w->grab().toImage().pixelColor(at); }
    QtUiFacade ui;
};

TEST_F(QtLooks, TheNormalFillIsPaintedAndTheTopPictureFollowsTheBox) {
    ui.setStateBackColour(G("开始书写按钮"), ButtonState::Normal, Rgb(0, 0x60, 0xC0));
    QWidget* start = widget("开始书写按钮");
    // Sampled 4 pixels in from the left edge at mid-height, away from the caption, so the pixel
    // shows the fill.
    EXPECT_EQ(pixel(start, {4, start->height() / 2}), QColor(0, 0x60, 0xC0));

    auto* box = qobject_cast<QLabel*>(widget("背景"));
    // For both top pictures, resizing the box to 700x64 must leave its pixmap at exactly that
    // size.
    for (BuiltInPicture p : {BuiltInPicture::TopSkyGap, BuiltInPicture::TopWin10}) {
        ui.setPicture(G("背景"), p);
        ui.setGeometry(G("背景"), {0, 0, 700, 64});
        EXPECT_EQ(box->pixmap().size(), QSize(700, 64));
    }
    // The tile repeats: its blue band shows at both ends of the box.
    const QImage face = box->pixmap().toImage();
    // Two points 31 pixels apart on row 5 must match, and blue above 150 near the right end
    // (x=690) shows the band reaches the far side.
    EXPECT_EQ(face.pixelColor(3, 5), face.pixelColor(3 + 31, 5));
    EXPECT_GT(face.pixelColor(690, 5).blue(), 150);
}

// Texts the toolkit dims or draws itself stay readable on the colours the logic gave.
TEST_F(QtLooks, DisabledTextsAndScrollBarsFollowTheColours) {
    ui.setBackColour(G("章节名称"), Rgb(0xEC, 0xEC, 0xEC));
    ui.setTextColour(G("章节名称"), Rgb(0, 0, 0));
    ui.setEnabled(G("章节名称"), false);
    const QPalette title = widget("章节名称")->palette();
    // 4.5:1 is the usual minimum contrast ratio for body text. Disabled text must still meet it
    // against the disabled base.
    EXPECT_GE(ContrastRatio(title.color(QPalette::Disabled, QPalette::Text),
                            title.color(QPalette::Disabled, QPalette::Base)),
              4.5);

    QtEditorView& editor = ui.editor();
    editor.setBackColour(Rgb(0, 0, 0));
    editor.setTextColour(Rgb(255, 255, 255));
    auto* edit = qobject_cast<QPlainTextEdit*>(widget("编辑框1"));
    edit->setEnabled(false);
    // Disabled text on the black editor stays the white the logic set, not a toolkit-dimmed
    // colour.
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));

    edit->setEnabled(true);
    // 400 empty lines overflow the editor so the vertical scroll bar appears. WaitFor polls
    // because the bar becomes visible only after layout.
    edit->setPlainText(QString(400, QLatin1Char('\n')));
    QScrollBar* bar = edit->verticalScrollBar();
    ASSERT_TRUE(WaitFor([bar] { return bar->isVisible(); }));
    const QImage groove = bar->grab().toImage();
    // Sampled 3 pixels above the bottom of the groove in its centre column, below the handle that
    // sits at the top. That pixel must be the editor's black back colour.
    EXPECT_EQ(groove.pixelColor(groove.width() / 2, groove.height() - 3), QColor(Qt::black));
}

}  // namespace
// Painted in their colours, the buttons still show their whole caption at the program's face.
TEST(QtButtonCaptions, StyledButtonsShowTheirWholeCaption) {
    // The application font is process-wide, so it is saved and restored. The inner block destroys
    // the facade and its window before the restore.
    const QFont saved = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 9));
    {
        QtUiFacade ui;
        ui.showWindow(kMainWindow);
        for (const ControlSpec& c : MainWindowLayout().controls) {
            if (c.kind != ControlKind::Button) continue;
            ui.setStateBackColour(c.name, ButtonState::Normal, Rgb(0, 0, 0));
            auto* button = qobject_cast<QPushButton*>(ui.mainWindow().widget(c.name));
            ASSERT_NE(button, nullptr);
            // A size hint wider than the button means its caption would be cut; the message names
            // the caption.
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        }
    }
    QApplication::setFont(saved);
}

}  // namespace kalamo::test
