/*
 * Reads and writes single keys of the one INI file at path_. Every read goes through lookup, which
 * cleans the path and then asks the cache when one was given, or else reads the whole file. Every
 * write takes the folder lock in write, then passes through writeHoldingLock into
 * writeAllHoldingLock, which reads the file once, applies each change in order and replaces the
 * file at most once.
 */
#include "platform/ini_file.h"

#include <optional>

#include "base/ini_text.h"
#include "base/path_text.h"

namespace kalamo {

std::string IniFile::read(std::string_view section, std::string_view key) const {
    return lookup(section, key, IniLookup::Trimmed);
}

std::string IniFile::readVerbatim(std::string_view section, std::string_view key) const {
    return lookup(section, key, IniLookup::Verbatim);
}

std::string IniFile::lookup(std::string_view section, std::string_view key, IniLookup how) const {
    std::string path = IniText::CleanPath(path_);
    // A blank section or key gives "" before the file is touched at all.
    if (path.empty() || IniText::IsBlankName(section) || IniText::IsBlankName(key)) return {};
    if (cache_) return cache_->lookup(files_, path, section, key, how);
    std::optional<std::string> content = files_.readAll(path);
    return content ? IniTextCache::LookupIn(*content, section, key, how) : std::string();
}

bool IniFile::write(std::string_view section, std::string_view key, std::string_view value) {
    std::string path = IniText::CleanPath(path_);
    if (path.empty()) return false;
    bool written = false;
    // written stays false when the folder cannot be locked, because the body then never runs.
    files_.withFolderLock(ParentOf(path), [&] { written = writeHoldingLock(section, key, value); });
    return written;
}

bool IniFile::writeHoldingLock(std::string_view section, std::string_view key,
                               std::string_view value) {
    return writeAllHoldingLock({{std::string(section), std::string(key), std::string(value)}});
}

bool IniFile::writeAllHoldingLock(const std::vector<Change>& changes) {
    std::string path = IniText::CleanPath(path_);
    if (path.empty()) return false;
    // An empty list succeeds without reading or writing anything.
    if (changes.empty()) return true;
    std::optional<std::string> content = files_.readAll(path);
    // Only a file that is not there may be started afresh; one we cannot read is kept.
    if (!content && files_.exists(path)) return false;
    // A missing file starts as empty text.
    std::string updated = content.value_or("");
    bool allApplied = true;
    for (const Change& change : changes) {
        std::optional<std::string> next =
            IniText::Update(updated, change.section, change.key, change.value);
        if (next) updated = std::move(*next);
        // A rejected change leaves updated as it was, so the later changes still apply to the text
        // built so far.
        allApplied = allApplied && next.has_value();
    }
    // Unchanged text is not written again. For a missing file, a single change that cannot be
    // written leaves updated empty and allApplied false, so same is true and no empty file is
    // created.
    const bool same = content ? updated == *content : !allApplied && updated.empty();
    // A rejected change makes the result false even when the others were written.
    return (same || files_.writeAtomic(path, updated)) && allApplied;
}

}  // namespace kalamo
