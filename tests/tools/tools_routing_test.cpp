/*
 * Checks that the main window routes menu choices and settings-panel buttons to the tool windows,
 * that each help and web link opens the guide file beside the program, and that the record button
 * stops a recording started from the menu.
 */
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

TEST(ToolsRouting, MenusAndPanelButtonsOpenTheToolWindows) {
    struct Case {
        const char* menu;    // or
        const char* button;  // on the settings panel
        const char* window;
    } cases[] = {
        {kMenuRandomName, nullptr, kNameWindow},
        {nullptr, "随机取名按钮", kNameWindow},
        {kMenuTranslate, nullptr, kTranslationWindow},
        {nullptr, "划词翻译按钮", kTranslationWindow},
        {kMenuSimplifiedTraditional, nullptr, kConversionWindow},
        {nullptr, "繁简转换按钮", kConversionWindow},
        {nullptr, "繁简转换按钮1", kTransferWindow},
    };
    // Each case gets a fresh fixture, so a window left open by one case cannot satisfy the next.
    for (const Case& c : cases) {
        AppFixture t;
        if (c.menu) t.ui.chooseMenu(c.menu);
        if (c.button) t.ui.click(c.button);
        EXPECT_TRUE(t.ui.isWindowVisible(c.window)) << (c.menu ? c.menu : c.button);
    }
}

TEST(ToolsRouting, EveryLinkOpensTheShippedGuide) {
    AppFixture t;
    // The guide must exist beside the program for a link to open it; ten clicks give ten identical
    // file URLs.
    Spit(t.paths.run + "/user-guide.html", "<p>guide</p>");
    const char* links[] = {"官方博客按钮",  "使用帮助按钮", "开源按钮",    "称号说明按钮",
                           "邮箱订阅按钮",  "联系作者按钮", "超级链接框1", "手写查字按钮1",
                           "手写查字按钮2", "手写查字按钮3"};
    for (const char* link : links) t.ui.click(link);
    EXPECT_EQ(
        t.ui.openedUrls(),
        std::vector<std::string>(std::size(links), "file://" + t.paths.run + "/user-guide.html"));
}

TEST(ToolsRouting, RecordButtonStopsARecordingStartedFromTheMenu) {
    AppFixture t;
    t.ui.audioDevice = true;
    t.ui.chooseMenu(kMenuStartRecording);
    // The dialog is cancelled, so the stop writes no file; this press stops rather than showing
    // the menu, and the next press, now idle, shows it.
    t.ui.chooseNextFile(std::nullopt);
    t.ui.fire({kMainWindow, "录音按钮", EventKind::LeftPress});
    EXPECT_TRUE(t.ui.popups().empty());
    EXPECT_EQ(t.ui.audioCalls(), (std::vector<std::string>{"record", "stop"}));
    t.ui.fire({kMainWindow, "录音按钮", EventKind::LeftPress});
    EXPECT_EQ(t.ui.popups(), std::vector<std::string>{kMenuVoice});
}

}  // namespace
}  // namespace kalamo::test
