/*
 * Turns editor keystrokes into commands. Every key first plays the keyboard sound chosen in the
 * sound list. With Ctrl held alone, A selects all, M runs the evaluate callback, and a digit
 * inserts its stored phrase at the caret. F2 toggles the large font and F5 runs the time-key
 * callback, whatever the modifiers. Phrases are read from the shared settings through PhraseStore,
 * and the font toggle keeps the check box, the menu check and the editor's font size in step.
 */
#include "editor/key_commands.h"

#include "core/insert_at_caret.h"
#include "editor/phrase_store.h"
#include "ui/layouts/main_menus.h"
#include "ui/ui_event.h"

namespace kalamo {
namespace {

constexpr int kVkA = 65, kVkM = 77, kVk0 = 48, kVk1 = 49, kVk9 = 57, kVkF2 = 113, kVkF5 = 116;
constexpr int kFontNormal = 16, kFontLarge = 25;
constexpr const char* kLargeFontBox = "大字体";
constexpr const char* kSoundList = "键盘音";

// The phrase key of a digit key: Ctrl+1 is the first phrase "0", Ctrl+0 the tenth "9".
std::string PhraseKeyOfDigit(int key) {
    // Ctrl+1 (49) gives 49 - 49 = "0" and Ctrl+9 (57) gives "8", while Ctrl+0 (48) is mapped
    // separately to "9".
    return std::to_string(key == kVk0 ? 9 : key - kVk1);
}

}  // namespace

KeyCommands::KeyCommands(Kalamo& k, std::function<void()> evaluate,
                         std::function<void()> insertTimeKeyVariant)
    : k_(k),
      evaluate_(std::move(evaluate)),
      insertTimeKeyVariant_(std::move(insertTimeKeyVariant)) {}

void KeyCommands::onEditorKey(int key, int modifiers) {
    PlayKeySound();
    // Exact equality, so Ctrl+Shift+A or Ctrl+Alt+digit triggers none of the Ctrl commands.
    const bool ctrlAlone = modifiers == kModCtrl;
    if (ctrlAlone && key == kVkA) {
        k_.s.editor.focus();
        k_.s.editor.selectAll();
    }
    if (ctrlAlone && key == kVkM) evaluate_();
    if (ctrlAlone && key >= kVk0 && key <= kVk9) InsertPhrase(PhraseKeyOfDigit(key));
    if (key == kVkF2) ToggleLargeFont(LargeFontVariant::Key);
    if (key == kVkF5) insertTimeKeyVariant_();
}

void KeyCommands::PlayKeySound() {
    static constexpr BuiltInSound kSounds[] = {BuiltInSound::KeyClassic, BuiltInSound::KeyApple,
                                               BuiltInSound::KeyDrop};
    const int entry = k_.s.ui.listIndex(kSoundList);
    // Entry 0, and any index outside 1..3, plays nothing; entry 2 plays kSounds[1].
    if (entry >= 1 && entry <= 3) k_.s.ui.playSound(kSounds[entry - 1]);
}

// The newcomer task is done by switching large fonts off from the menu, or on by key.
void KeyCommands::ToggleLargeFont(LargeFontVariant variant) {
    UiFacade& ui = k_.s.ui;
    const bool large = !ui.isChecked(kLargeFontBox);
    // The setting is written only when the new state matches the variant: turning large fonts on
    // by key, or off by the other variant.
    if (large == (variant == LargeFontVariant::Key))
        k_.s.settings.writeSetting("软件设置", "新手2", "真");
    ui.setChecked(kLargeFontBox, large);
    ui.setMenuChecked(kMenuLargeFont, large);
    // 25 when large, otherwise 16.
    k_.s.editor.setFontSize(large ? kFontLarge : kFontNormal);
}

void KeyCommands::InsertPhrase(const std::string& key) {
    InsertAtCaret(k_.s.editor, PhraseStore(k_.s.settings).read(key));
}

}  // namespace kalamo
