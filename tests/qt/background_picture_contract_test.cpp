// The background-picture operations of UiFacade and EditorView, checked against the fakes and
// the Qt implementation alike.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPlainTextEdit>

#include "qt_test_support.h"
#include "support/fake_editor.h"
#include "support/fake_ui.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

std::string PictureFile(const char* format) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

// Bytes of every kind a user may choose, and whether they give a picture.
struct PictureCase {
    const char* name;
    std::string bytes;
    bool decodes;
};

std::vector<PictureCase> PictureCases() {
    return {{"png", PictureFile("PNG"), true},
            {"jpeg", PictureFile("JPG"), true},
            {"bmp", PictureFile("BMP"), true},
            {"text named .jpg", "just some text", false},
            {"nothing", "", false}};
}

template <class Ui>
class BackgroundPictureContract : public testing::Test {
  protected:
    Ui ui;
};

using Implementations = testing::Types<FakeUi, QtUiFacade>;
TYPED_TEST_SUITE(BackgroundPictureContract, Implementations);

// A picture that does not decode takes the one before away.
TYPED_TEST(BackgroundPictureContract, AWindowShowsThePicturesThatDecode) {
    const std::string good = PictureFile("PNG");
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(this->ui.setWindowBackgroundPicture(kMainWindow, good));
        EXPECT_EQ(this->ui.setWindowBackgroundPicture(kMainWindow, c.bytes), c.decodes);
        EXPECT_EQ(this->ui.hasWindowBackgroundPicture(kMainWindow), c.decodes);
    }
}

class FakeEditorSubject : public FakeEditor::Host {
  public:
    EditorView& view() { return editor_; }
    bool showsPicture() const { return editor_.hasPictureGround(); }
    std::string clipboardText() const override { return {}; }
    void focusEditor() override {}
    std::string initialEditorText() const override { return {}; }

  private:
    FakeEditor editor_{*this};
};

class QtEditorSubject {
  public:
    QtEditorSubject() { edit_.resize(200, 120); }
    EditorView& view() { return view_; }
    // Whether the text area's ground, as painted, is anything but its own colour.
    bool showsPicture() {
        const QImage shown = edit_.viewport()->grab().toImage();
        const QColor base = edit_.palette().color(QPalette::Base);
        return QColor(shown.pixel(5, 5)) != base || QColor(shown.pixel(150, 100)) != base;
    }

  private:
    QPlainTextEdit edit_;
    QtEditorView view_{edit_, [] {}};
};

template <class Subject>
class EditorPictureContract : public testing::Test {
  protected:
    Subject subject;
};

using Editors = testing::Types<FakeEditorSubject, QtEditorSubject>;
TYPED_TEST_SUITE(EditorPictureContract, Editors);

// The text stays as it was: the picture is only its ground.
TYPED_TEST(EditorPictureContract, TheGroundTakesThePicturesThatDecode) {
    EditorView& editor = this->subject.view();
    editor.setText(G("第一行\r\n\xE9"));
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editor.setBackgroundPicture(c.bytes, 10, 20), c.decodes);
        EXPECT_EQ(editor.setBackgroundPicture(c.bytes, 30, 40), c.decodes) << "again, elsewhere";
    }
    EXPECT_EQ(editor.text(), G("第一行\r\n\xE9"));
}

// After a picture, and after bytes that gave none (the button face), the text area shows its
// own colour again; a later picture takes again.
TYPED_TEST(EditorPictureContract, ClearingTheGroundGivesBackTheEditorsOwnColour) {
    EditorView& editor = this->subject.view();
    editor.setBackColour(0xF0E0D0);
    EXPECT_FALSE(this->subject.showsPicture());
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.name);
        editor.setBackgroundPicture(c.bytes, 0, 0);
        EXPECT_TRUE(this->subject.showsPicture());
        editor.clearBackgroundPicture();
        EXPECT_FALSE(this->subject.showsPicture());
    }
    editor.clearBackgroundPicture();
    EXPECT_FALSE(this->subject.showsPicture()) << "clearing twice";
}

}  // namespace
}  // namespace kalamo::test
