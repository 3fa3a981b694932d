/*
 * Tests the background window: it opens at 800 points or more, and its path box follows the file
 * dialog, the plain-colour tick and the stored setting. Confirming a path stores it and sets the
 * main window's picture at once, but the editor takes its piece only at the next start of writing.
 * The Background fixture writes picture files into its temporary folder and drives the window
 * through the fake UI. Its choose helper is the usual way in, and startWriting is the step that
 * hands the picture to the editor.
 */
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "base/gbk.h"
#include "base/path_text.h"
#include "ui/layouts/background_window_layout.h"
#include "ui/layouts/main_menus.h"

namespace kalamo::test {
namespace {

// The same eight leading bytes with different tails, so a test can tell which file's bytes the
// window or editor shows.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n", 8) + "pixels";
const std::string kOtherPng = std::string("\x89PNG\r\n\x1A\n", 8) + "other pixels";

std::string In(const char* control) {
    return std::string(kBackgroundWindow) + "." + control;
}

struct Background : AppFixture {
    // 800 is the lowest balance that opens the window; the first test shows 799 refused.
    Background() { k.points = 800; }

    // Writes `bytes` into the fixture's folder under the name converted from GBK to UTF-8 and
    // returns the native path; callers pass it through GbkFromNativeName before typing it into the
    // box.
    std::string picturePath(const std::string& bytes, const char* name = "背景图.png") {
        const std::string path = dir.file(GbkToUtf8(name));
        Spit(path, bytes);
        return path;
    }
    void open() { ui.click("进入个性化"); }
    // Fires the click event after setting the tick, so the window's handler runs as it would for a
    // real click; ticking it clears the box.
    void tickPlainColour(bool ticked) {
        ui.setChecked(In("纯色选项"), ticked);
        ui.fire({kBackgroundWindow, "纯色选项", EventKind::CheckClicked});
    }
    // Opens the window, puts `path` in the box (or ticks the plain colour) and confirms.
    void choose(const std::optional<std::string>& path) {
        open();
        if (path) {
            ui.setText(In("编辑框1"), *path);
            // The text is set directly with no event, so the tick is cleared here; otherwise a box
            // left ticked from opening would save the plain colour.
            ui.setChecked(In("纯色选项"), false);
        } else {
            tickPlainColour(true);
        }
        ui.click(In("保存设置"));
    }
    void startWriting() { ui.chooseMenu(kMenuNewTemporary); }
    // Top-left of the editor's inner area, e.g. geometry at (100, 50) with an inset of 2 gives
    // (102, 52).
    std::pair<int, int> pieceOrigin() const {
        const Rect place = editor.geometry();
        return {place.x + editor.frameInset(), place.y + editor.frameInset()};
    }
};

TEST(BackgroundPicture, TheWindowOpensFrom800PointsByTheMenuAndThePanelButton) {
    const struct {
        int points;
        bool fromMenu;
    } cases[] = {{799, true}, {799, false}, {800, true}, {800, false}};
    for (const auto& c : cases) {
        Background t;
        t.k.points = c.points;
        // Below 800 one message box appears, so its answer is queued before the window is asked
        // for.
        if (c.points < 800) t.ui.answerNext(MessageAnswer::Ok);
        if (c.fromMenu)
            t.ui.chooseMenu(kMenuBackground);
        else
            t.open();
        SCOPED_TRACE(std::to_string(c.points) + (c.fromMenu ? " menu" : " button"));
        EXPECT_EQ(t.ui.isWindowVisible(kBackgroundWindow), c.points >= 800);
        if (c.points >= 800) {
            EXPECT_TRUE(t.ui.messages().empty());
            continue;
        }
        ASSERT_EQ(t.ui.messages().size(), 1u);
        const MessageBoxSpec& box = t.ui.messages()[0].box;
        EXPECT_EQ(box.text,
                  "抱歉，因为本功能时测试版功能，有很多问题和漏洞，所以仅对1000积分及以上的用户"
                  "使用，未来会下调积分要求");
        EXPECT_EQ(box.caption, "信息：");
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_EQ(box.icon, MessageIcon::None);
    }
}

TEST(BackgroundPicture, TheBoxFollowsTheStoredPathTheDialogAndThePlainColour) {
    Background t;
    t.open();
    EXPECT_EQ(t.ui.text(In("编辑框1")), "");
    EXPECT_TRUE(t.ui.isChecked(In("纯色选项")));

    const std::string path = t.picturePath(kPng);
    // A nullopt answer stands for a cancelled dialog.
    t.ui.chooseNextFile(std::nullopt);
    t.ui.click(In("保存设置1"));
    EXPECT_TRUE(t.ui.isChecked(In("纯色选项"))) << "a cancelled dialog changes nothing";
    t.ui.chooseNextFile(path);
    t.ui.click(In("保存设置1"));
    const FileDialogSpec& dialog = t.ui.dialogs().back();
    EXPECT_EQ(dialog.title, "选择一个图片文件");
    ASSERT_EQ(dialog.filters.size(), 1u);
    EXPECT_EQ(dialog.filters[0].description, "图片文件");
    EXPECT_EQ(dialog.filters[0].pattern, "*.png;*.jpg;*.bmp;*.gif");
    EXPECT_EQ(t.ui.text(In("编辑框1")), t.dir.path() + "/背景图.png");
    EXPECT_FALSE(t.ui.isChecked(In("纯色选项")));

    t.tickPlainColour(false);
    EXPECT_EQ(t.ui.text(In("编辑框1")), t.dir.path() + "/背景图.png") << "unticking keeps it";
    t.tickPlainColour(true);
    EXPECT_EQ(t.ui.text(In("编辑框1")), "");

    // Opened again it shows what is stored.
    t.ui.closeWindow(kBackgroundWindow);
    // Written behind the window's back, so the next open shows that the box is filled from the
    // stored setting rather than remembered.
    t.settings.writeSetting("软件设置", "编辑框背景", "/图/a.jpg");
    t.open();
    EXPECT_EQ(t.ui.text(In("编辑框1")), "/图/a.jpg");
    EXPECT_FALSE(t.ui.isChecked(In("纯色选项")));
}

// The editor shows the piece only from the next start of writing, and a later plain colour
// leaves both pictures on screen until the program starts again.
TEST(BackgroundPicture, ConfirmingAPictureAndThenThePlainColour) {
    Background t;
    const std::string path = t.picturePath(kPng);
    t.choose(GbkFromNativeName(path));
    EXPECT_EQ(t.ini("软件设置", "编辑框背景"), GbkFromNativeName(path));
    EXPECT_TRUE(t.k.pictureBackgroundOn);
    EXPECT_FALSE(t.ui.isWindowVisible(kBackgroundWindow));
    EXPECT_EQ(t.ui.window(kMainWindow).picture, kPng);
    EXPECT_FALSE(t.editor.hasPictureGround());
    EXPECT_TRUE(t.ui.messages().empty());

    t.startWriting();
    EXPECT_EQ(t.editor.groundPicture(), kPng);
    EXPECT_EQ(t.editor.groundOrigin(), t.pieceOrigin());

    t.choose(std::nullopt);
    EXPECT_EQ(t.ini("软件设置", "编辑框背景"), "");
    EXPECT_FALSE(t.k.pictureBackgroundOn);
    EXPECT_EQ(t.ui.window(kMainWindow).picture, kPng);
    EXPECT_EQ(t.editor.groundPicture(), kPng);
}

// The message promises the plain colour in the window and the editor: neither may keep an
// earlier picture nor turn button-face grey, now or at the next start of writing.
TEST(BackgroundPicture, APictureThatCannotBeShownIsSaidOnceAndLeavesThePlainGround) {
    // Each case first confirms a valid picture from another file, so there is an earlier picture
    // that must not survive.
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // none: no file
        bool editorShowedAPicture;
    } cases[] = {{"missing", std::nullopt, false},
                 {"text named .jpg", std::string("not a picture"), false},
                 {"missing, editor on a picture", std::nullopt, true},
                 {"text named .jpg, editor on a picture", std::string("not a picture"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Background t;
        t.choose(GbkFromNativeName(t.picturePath(kOtherPng, "旧.png")));
        if (c.editorShowedAPicture) {
            t.startWriting();
            ASSERT_EQ(t.editor.groundPicture(), kOtherPng);
        }
        const std::string path = t.dir.file(GbkToUtf8("新.jpg"));
        if (c.bytes) Spit(path, *c.bytes);
        // Only one answer is queued, matching the one message asserted below.
        t.ui.answerNext(MessageAnswer::Ok);
        t.choose(GbkFromNativeName(path));
        ASSERT_EQ(t.ui.messages().size(), 1u);
        EXPECT_NE(t.ui.messages()[0].box.text.find(GbkFromNativeName(path)), std::string::npos);
        EXPECT_NE(t.ui.messages()[0].box.text.find("窗口和编辑框将显示纯色背景"),
                  std::string::npos);
        EXPECT_FALSE(t.k.pictureBackgroundOn);
        EXPECT_FALSE(t.ui.hasWindowBackgroundPicture(kMainWindow));
        EXPECT_FALSE(t.editor.hasPictureGround());
        // Cases whose editor had not started writing start it now, to check that the next start
        // also stays plain.
        if (!c.editorShowedAPicture) t.startWriting();
        EXPECT_FALSE(t.editor.hasPictureGround());
        // Starting to write after a failed load must not repeat the message.
        EXPECT_EQ(t.ui.messages().size(), 1u);
    }
}

// The path stays stored, so the picture comes back once the file does; meanwhile every start
// shows the plain colour and the usual greeting.
TEST(BackgroundPicture, AStoredPictureThatIsGoneStartsOnThePlainColour) {
    Background t;
    t.installed();
    // The path names a file that was never written.
    t.settings.writeSetting("软件设置", "编辑框背景", GbkFromNativeName(t.dir.file("gone.png")));
    t.start();
    EXPECT_FALSE(t.k.pictureBackgroundOn);
    EXPECT_FALSE(t.ui.hasWindowBackgroundPicture(kMainWindow));
    EXPECT_FALSE(t.editor.hasPictureGround());
    EXPECT_NE(t.editor.text(), "欢迎使用Kalamo");
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_EQ(t.ini("软件设置", "编辑框背景"), GbkFromNativeName(t.dir.file("gone.png")));
}

TEST(BackgroundPicture, AnEmptyPathUntickedIsThePlainColour) {
    Background t;
    // An empty path with the tick off is not a missing file: it stores nothing and raises no
    // message.
    t.choose(std::string());
    EXPECT_EQ(t.ini("软件设置", "编辑框背景"), "");
    EXPECT_FALSE(t.k.pictureBackgroundOn);
    EXPECT_TRUE(t.ui.messages().empty());
}

TEST(BackgroundPicture, StartUpLoadsTheStoredPictureAndResizingCutsTheNewPiece) {
    Background t;
    t.installed();
    t.settings.writeSetting("软件设置", "编辑框背景", GbkFromNativeName(t.picturePath(kPng)));
    t.start();
    EXPECT_TRUE(t.k.pictureBackgroundOn);
    EXPECT_EQ(t.ui.window(kMainWindow).picture, kPng);
    EXPECT_EQ(t.editor.groundPicture(), kPng);
    EXPECT_EQ(t.editor.text(), "欢迎使用Kalamo");

    // Moving the editor 40 down before resizing shows the piece is cut at the editor's new place.
    // If y was 60 with an inset of 2, the origin's y becomes 102.
    Rect lower = t.editor.geometry();
    lower.y += 40;
    t.editor.setGeometry(lower);
    const Size size = t.ui.windowSize(kMainWindow);
    t.ui.resizeWindow(kMainWindow, {size.width + 30, size.height + 20});
    EXPECT_EQ(t.editor.groundOrigin(), t.pieceOrigin());
    EXPECT_EQ(t.editor.groundOrigin().second, lower.y + t.editor.frameInset());
}

}  // namespace
}  // namespace kalamo::test
