/*
 * Stores hotkey phrases in one settings section, escaping each phrase on write and unescaping it
 * on read. The size limit is checked before anything is written.
 */
#include "editor/phrase_store.h"

#include "base/ini_text.h"

namespace kalamo {
namespace {
constexpr const char* kSection = "快捷设置";
}  // namespace

std::string PhraseStore::read(const std::string& key) const {
    return IniText::UnescapeValue(settings_.readSetting(kSection, key));
}

PhraseStore::Result PhraseStore::write(const std::string& key, const std::string& phrase) {
    const std::string stored = IniText::EscapeValue(phrase);
    // The limit is checked on the escaped form, which can be longer than the phrase itself.
    if (stored.size() > IniText::kMaxValueBytes) return Result::TooLong;
    return settings_.writeSetting(kSection, key, stored) ? Result::Saved : Result::NotWritten;
}

}  // namespace kalamo
