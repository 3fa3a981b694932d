/*
 * Drives the editor's key handler and the window shortcuts, both on their own and through the
 * app's routing, checking text, selection, font size, sounds, messages and saved settings after
 * each press. Handler wraps a KeyCommands in a TestKalamo with two counting callbacks, so one
 * table row reads as one press and its whole effect. The AppFixture tests press keys on named
 * controls and read results back through the fake UI, the editor and the INI file. Positions count
 * bytes, two for each Chinese character.
 */
#include "editor/key_commands.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "support/test_kalamo.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

constexpr int kCtrl = kModCtrl, kShift = kModShift, kAlt = kModAlt;

// The handler on its own, with the two insertions it calls counted.
struct Handler {
    // Every Handler starts alike: caret at 2 in "abcd", sound entry 1, and phrases saved only
    // under keys 0, 8 and 9, so any other phrase key is missing.
    Handler() {
        t.editor.setText("abcd");
        t.editor.setSelectionStart(2);
        t.ui.setListIndex("键盘音", 1);
        t.settings.writeSetting("快捷设置", "0", "此致敬礼");
        t.settings.writeSetting("快捷设置", "8", "九");
        t.settings.writeSetting("快捷设置", "9", "十");
    }
    TestKalamo t;
    int evaluations = 0, times = 0;
    // The first callback bumps evaluations and the second bumps times, so a row shows which of the
    // two a key reached.
    KeyCommands keys{t.k, [this] { ++evaluations; }, [this] { ++times; }};
};

// Ctrl with a digit inserts a phrase shifted by one: Ctrl+1 reads key 0, Ctrl+9 key 8, Ctrl+0 key
// 9; 此致敬礼 at 2 leaves the caret at 2 + 8 = 10. Extra modifiers, the keypad and plain digits insert
// nothing; Ctrl+M reaches the first callback, F5 with Shift or Ctrl+Alt the second.
TEST(EditorKeys, EachKeyPlaysTheSoundThenDoesItsOneCommand) {
    const struct {
        const char* what;
        int key, modifiers;
        const char* text;  // the editor's text afterwards
        std::size_t start, length;
        int evaluations, times, fontSize;
    } cases[] = {
        {"Ctrl+1", 49, kCtrl, "ab此致敬礼cd", 10, 0, 0, 0, 16},
        {"Ctrl+9", 57, kCtrl, "ab九cd", 4, 0, 0, 0, 16},
        {"Ctrl+0", 48, kCtrl, "ab十cd", 4, 0, 0, 0, 16},
        {"Ctrl+Shift+1", 49, kCtrl | kShift, "abcd", 2, 0, 0, 0, 16},
        {"Ctrl+Alt+1", 49, kCtrl | kAlt, "abcd", 2, 0, 0, 0, 16},
        {"plain 1", 49, 0, "abcd", 2, 0, 0, 0, 16},
        {"Ctrl+keypad 1", 97, kCtrl, "abcd", 2, 0, 0, 0, 16},
        {"Ctrl+M", 77, kCtrl, "abcd", 2, 0, 1, 0, 16},
        {"Ctrl+Shift+M", 77, kCtrl | kShift, "abcd", 2, 0, 0, 0, 16},
        {"Shift+F5", 116, kShift, "abcd", 2, 0, 0, 1, 16},
        {"Ctrl+Alt+F5", 116, kCtrl | kAlt, "abcd", 2, 0, 0, 1, 16},
        {"Ctrl+F2", 113, kCtrl, "abcd", 2, 0, 0, 0, 25},
        {"Ctrl+A", 65, kCtrl, "abcd", 0, 4, 0, 0, 16},
        {"Ctrl+Shift+A", 65, kCtrl | kShift, "abcd", 2, 0, 0, 0, 16},
        {"input method", 229, 0, "abcd", 2, 0, 0, 0, 16},
    };
    // A fresh Handler per row restarts the text, the counters and the sounds played.
    for (const auto& c : cases) {
        Handler h;
        // Only Ctrl+F2, which leads to 25, should change this.
        h.t.editor.setFontSize(16);
        h.keys.onEditorKey(c.key, c.modifiers);
        EXPECT_EQ(h.t.editor.text(), c.text) << c.what;
        EXPECT_EQ(h.t.editor.selectionStart(), c.start) << c.what;
        EXPECT_EQ(h.t.editor.selectionLength(), c.length) << c.what;
        EXPECT_EQ(h.evaluations, c.evaluations) << c.what;
        EXPECT_EQ(h.times, c.times) << c.what;
        EXPECT_EQ(h.t.editor.fontSize(), c.fontSize) << c.what;
        // Exactly one click per press, even for presses that do nothing else.
        EXPECT_EQ(h.t.ui.soundsPlayed(), std::vector{BuiltInSound::KeyClassic}) << c.what;
    }
}

// The text opens with a line break, so a selection starting past it would not equal the whole
// text; focus starts on the chapter name box and must move to the editor.
TEST(EditorKeys, CtrlASelectsEverythingAndFocusesTheEditor) {
    Handler h;
    h.t.editor.setText("\r\n标题  2016年1月31日\r\n正文");
    h.t.ui.focus("章节名称");
    h.keys.onEditorKey(65, kCtrl);
    EXPECT_EQ(h.t.editor.selectedText(), h.t.editor.text());
    EXPECT_EQ(h.t.ui.focused(), "编辑框1");
}

// Entry 0 and no entry (-1) are silent; entries 1 to 3 pick the three built-in sounds.
TEST(EditorKeys, TheSoundListChoosesTheSoundOfEveryPress) {
    const std::vector<BuiltInSound> none;
    const struct {
        int entry;
        std::vector<BuiltInSound> each;
    } cases[] = {{0, none},
                 {1, {BuiltInSound::KeyClassic}},
                 {2, {BuiltInSound::KeyApple}},
                 {3, {BuiltInSound::KeyDrop}},
                 {-1, none}};
    for (const auto& c : cases) {
        Handler h;
        h.t.ui.setListIndex("键盘音", c.entry);
        // A held key repeats: every repeat is a press of its own.
        for (int i = 0; i < 3; ++i) h.keys.onEditorKey('X', 0);
        // The row's sounds three times over, so a silent row expects nothing.
        std::vector<BuiltInSound> expected;
        for (int i = 0; i < 3; ++i) expected.insert(expected.end(), c.each.begin(), c.each.end());
        EXPECT_EQ(h.t.ui.soundsPlayed(), expected) << c.entry;
    }
}

// Key 4, read by Ctrl+5, was never saved: "bc" is not replaced, and the selection collapses to
// length 0 at start 1.
TEST(EditorKeys, AMissingPhraseInsertsNothingAndCollapsesTheSelection) {
    Handler h;
    h.t.editor.setSelectionStart(1);
    h.t.editor.setSelectionLength(2);
    h.keys.onEditorKey('5', kCtrl);
    EXPECT_EQ(h.t.editor.text(), "abcd");
    EXPECT_EQ(h.t.editor.selectionStart(), 1u);
    EXPECT_EQ(h.t.editor.selectionLength(), 0u);
}

// The menu (and its plain F2 shortcut) marks the newcomer task when large fonts go off; F2
// with modifiers in the editor marks it when they come on. Both keep the panel's box, the
// menu's check mark and the font together.
TEST(LargeFont, TheTwoVariantsMarkTheTaskAtOppositeMoments) {
    // taskWritten is true only for the menu turning large fonts off and the key turning them on.
    const struct {
        bool fromMenu, wasLarge, taskWritten;
    } cases[] = {
        {true, false, false},
        {true, true, true},
        {false, false, true},
        {false, true, false},
    };
    for (const auto& c : cases) {
        AppFixture a;
        // Box and menu check start alike, so the checks below show both flip together.
        a.ui.setChecked("大字体", c.wasLarge);
        a.ui.setMenuChecked(kMenuLargeFont, c.wasLarge);
        if (c.fromMenu)
            a.ui.chooseMenu(kMenuLargeFont);
        else
            a.ui.pressKey("编辑框1", 113, kShift);
        const std::string what = std::string(c.fromMenu ? "menu" : "key") +
                                 (c.wasLarge ? " switching off" : " switching on");
        EXPECT_EQ(a.ui.isChecked("大字体"), !c.wasLarge) << what;
        EXPECT_EQ(a.ui.isMenuChecked(kMenuLargeFont), !c.wasLarge) << what;
        EXPECT_EQ(a.editor.fontSize(), c.wasLarge ? 16 : 25) << what;
        EXPECT_EQ(a.ini("软件设置", "新手2"), c.taskWritten ? "真" : "") << what;
    }
}

// Through the app's routing: a key in the editor reaches the handler, and a phrase saved a
// moment ago is the one inserted.
TEST(EditorKeys, RoutedFromTheEditorReadingThePhraseAtEveryPress) {
    // Entry 2 plays KeyApple. Key 1's phrase changes between the two Ctrl+2 presses and both
    // versions land, so it is read at each press; the first insertion leaves the caret at the end,
    // where the second follows.
    AppFixture a;
    a.ui.setListIndex("键盘音", 2);
    a.editor.setText("abcd");
    a.editor.setSelectionStart(4);
    a.settings.writeSetting("快捷设置", "1", "旧");
    a.ui.pressKey("编辑框1", '2', kCtrl);
    a.settings.writeSetting("快捷设置", "1", "新");
    a.ui.pressKey("编辑框1", '2', kCtrl);
    EXPECT_EQ(a.editor.text(), "abcd旧新");
    EXPECT_EQ(a.ui.soundsPlayed(), (std::vector{BuiltInSound::KeyApple, BuiltInSound::KeyApple}));
}

// The window's shortcuts act whatever the state of their menu items, in both writing states
// and after a file named on the command line has greyed "编辑" with writing on; each command
// tests the writing state itself.
TEST(WindowShortcuts, ActInBothWritingStatesWhateverTheEditMenu) {
    const std::string divider =
        "\r\n---------------------------------分割线---------------------------------\r\n";
    const struct {
        const char* key;
        int code, modifiers;
        const char* refusedWhileOff;  // the command's own refusal, or null
    } cases[] = {
        {"F5", 116, 0, "这是一键添加当前时间按钮。请开始书写之后使用本按钮"},
        {"Ctrl+F", 'F', kCtrl, "开始书写后再使用吧。"},
        {"Ctrl+H", 'H', kCtrl, "开始书写后再使用吧。"},
        {"Ctrl+L", 'L', kCtrl, nullptr},
        {"F2", 113, 0, nullptr},
    };
    for (const auto& c : cases) {
        // Each key is tried with writing off and with writing turned on by a file given as the
        // program's argument.
        for (bool fromCommandLine : {false, true}) {
            SCOPED_TRACE(std::string(c.key) +
                         (fromCommandLine ? " after a command-line file" : " with writing off"));
            AppFixture a;
            a.installed();
            if (fromCommandLine) {
                // The file holds "ab", which becomes the editor text, so the caret is set at 2
                // after it.
                a.k.args = {a.dir.file("chapter.txt")};
                Spit(a.k.args[0], "ab");
            }
            a.start();
            // The edit menu is greyed in both states, so every effect below comes from the
            // shortcut itself.
            ASSERT_FALSE(a.ui.isMenuEnabled(kMenuEdit));
            ASSERT_EQ(a.k.writing.on, fromCommandLine);
            a.ui.focus(fromCommandLine ? "编辑框1" : "章节名称");
            const std::size_t at = fromCommandLine ? 2 : 0;
            a.editor.setSelectionStart(at);
            const std::string before = a.editor.text();
            // The key goes to whichever control holds the focus: the chapter name box while
            // writing is off.
            a.ui.pressKey(a.ui.focused(), c.code, c.modifiers);

            const std::string key = c.key;
            // A refusing command shows only its own message and leaves the text; continue skips
            // the effect checks.
            if (!fromCommandLine && c.refusedWhileOff) {
                EXPECT_EQ(a.ui.messageTexts(), std::vector<std::string>{c.refusedWhileOff});
                EXPECT_EQ(a.editor.text(), before);
                continue;
            }
            EXPECT_TRUE(a.ui.messages().empty());
            if (key == "F5") {
                // The fixture clock's time, put in at caret 2 with a blank on each side.
                EXPECT_EQ(a.editor.text(), "ab 2016年1月31日 9：5：7 ");
            } else if (key == "Ctrl+F") {
                EXPECT_TRUE(a.ui.isWindowVisible(kFindWindow));
            } else if (key == "Ctrl+H") {
                EXPECT_TRUE(a.ui.isWindowVisible(kReplaceWindow));
            } else if (key == "Ctrl+L") {
                // With writing off, before is empty and the divider is the whole text.
                EXPECT_EQ(a.editor.text(), before.substr(0, at) + divider + before.substr(at));
            } else {
                EXPECT_EQ(a.editor.fontSize(), 25);
            }
        }
    }
}

}  // namespace
}  // namespace kalamo::test
