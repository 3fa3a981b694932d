#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/ini_text_cache.h"

namespace kalamo {

// One INI file (see IniText), read and written one key at a time at the moment of use.
// Writes run under a lock on the file's folder and replace the file atomically, so
// concurrent programs never lose each other's keys.
class IniFile {
  public:
    struct Change {
        std::string section;
        std::string key;
        std::string value;
    };

    IniFile(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}
    // Reads through `cache`, which must outlive this object.
    IniFile(FileSystem& files, std::string path, IniTextCache& cache)
        : files_(files), path_(std::move(path)), cache_(&cache) {}

    // "" for a missing file, section or key, and for a blank path, section or key.
    std::string read(std::string_view section, std::string_view key) const;
    // The same read keeping every byte at the value's end (see IniText::LookupVerbatim).
    std::string readVerbatim(std::string_view section, std::string_view key) const;
    // False when nothing was written: a read-only file, a missing folder, a folder in the
    // file's place, an unreadable file, or a name that cannot be written as one line.
    bool write(std::string_view section, std::string_view key, std::string_view value);
    // The same write for a caller that already holds the lock on the file's folder, so that
    // a read and the write depending on it are one step for other programs.
    bool writeHoldingLock(std::string_view section, std::string_view key, std::string_view value);
    // Several keys in one read and one replace of the file, applied in order. A change whose
    // names cannot be written is left out and makes the result false; the others are written.
    bool writeAllHoldingLock(const std::vector<Change>& changes);

  private:
    std::string lookup(std::string_view section, std::string_view key, IniLookup how) const;

    FileSystem& files_;
    std::string path_;
    IniTextCache* cache_ = nullptr;
};

}  // namespace kalamo
