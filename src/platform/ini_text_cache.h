#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/file_system.h"

namespace kalamo {

// How a value is read: blanks and tabs around it dropped, or every byte at its end kept.
enum class IniLookup { Trimmed, Verbatim };

// The text of INI files read once and reused while each file's stamp stays the same, with
// the values already looked up in it: start-up asks for dozens of keys, and a huge file
// must not be read and scanned again for every one of them.
class IniTextCache {
  public:
    // What IniText::Lookup gives for the file's text as it is now; "" for a missing or
    // unreadable file.
    std::string lookup(const FileSystem& files, const std::string& path, std::string_view section,
                       std::string_view key, IniLookup how = IniLookup::Trimmed);
    static std::string LookupIn(std::string_view content, std::string_view section,
                                std::string_view key, IniLookup how);
    // After a write of our own: a replaced file may come back under the old file's inode
    // with its size and, within the clock's grain, its times.
    void forget(const std::string& path) { entries_.erase(path); }

  private:
    struct Entry {
        FileStamp stamp;
        std::string content;
        std::map<std::tuple<std::string, std::string, IniLookup>, std::string> values;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace kalamo
