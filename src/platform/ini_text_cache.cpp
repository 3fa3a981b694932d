#include "platform/ini_text_cache.h"

#include <optional>

#include "base/ini_text.h"

namespace kalamo {

std::string IniTextCache::lookup(const FileSystem& files, const std::string& path,
                                 std::string_view section, std::string_view key) {
    const std::optional<FileStamp> before = files.stampOf(path);
    auto entry = entries_.find(path);
    if (entry != entries_.end() && (!before || entry->second.stamp != *before)) {
        entries_.erase(entry);
        entry = entries_.end();
    }
    if (!before) return {};
    if (entry == entries_.end()) {
        std::optional<std::string> content = files.readAll(path);
        if (!content) return {};
        // A file replaced while it was read is not kept: a kept text is never older than
        // the stamp it is kept under.
        if (files.stampOf(path) != before) return IniText::Lookup(*content, section, key);
        entry = entries_.emplace(path, Entry{*before, std::move(*content), {}}).first;
    }
    auto [value, added] =
        entry->second.values.try_emplace({std::string(section), std::string(key)});
    if (added) value->second = IniText::Lookup(entry->second.content, section, key);
    return value->second;
}

}  // namespace kalamo
