/*
 * Serves INI values from remembered file texts, checking the file's stamp on every call. A stale
 * or vanished entry is dropped. A missing one is read and kept under the stamp taken before the
 * read. Each value looked up is memoised in its entry, so a repeated key costs one stamp and no
 * scan.
 */
#include "platform/ini_text_cache.h"

#include <optional>

#include "base/ini_text.h"

namespace kalamo {

std::string IniTextCache::lookup(const FileSystem& files, const std::string& path,
                                 std::string_view section, std::string_view key, IniLookup how) {
    const std::optional<FileStamp> before = files.stampOf(path);
    auto entry = entries_.find(path);
    // An entry whose file is gone or carries a new stamp is dropped before any use.
    if (entry != entries_.end() && (!before || entry->second.stamp != *before)) {
        entries_.erase(entry);
        entry = entries_.end();
    }
    // A missing or non-regular file gives "".
    if (!before) return {};
    if (entry == entries_.end()) {
        std::optional<std::string> content = files.readAll(path);
        if (!content) return {};
        // A file replaced while it was read is not kept: a kept text is never older than
        // the stamp it is kept under.
        if (files.stampOf(path) != before) return LookupIn(*content, section, key, how);
        entry = entries_.emplace(path, Entry{*before, std::move(*content), {}}).first;
    }
    // The memo is keyed by section, key and lookup mode, so Trimmed and Verbatim answers stay
    // apart; only the first request for a key scans the text.
    auto [value, added] =
        entry->second.values.try_emplace({std::string(section), std::string(key), how});
    if (added) value->second = LookupIn(entry->second.content, section, key, how);
    return value->second;
}

}  // namespace kalamo

namespace kalamo {

std::string IniTextCache::LookupIn(std::string_view content, std::string_view section,
                                   std::string_view key, IniLookup how) {
    return how == IniLookup::Verbatim ? IniText::LookupVerbatim(content, section, key)
                                      : IniText::Lookup(content, section, key);
}

}  // namespace kalamo
