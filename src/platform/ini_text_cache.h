#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.h"

namespace kalamo {

// The text of INI files read once and reused while each file's stamp stays the same, with
// the values already looked up in it: start-up asks for dozens of keys, and a huge file
// must not be read and scanned again for every one of them.
class IniTextCache {
  public:
    // What IniText::Lookup gives for the file's text as it is now; "" for a missing or
    // unreadable file.
    std::string lookup(const FileSystem& files, const std::string& path, std::string_view section,
                       std::string_view key);
    // After a write of our own: a replaced file may come back under the old file's inode
    // with its size and, within the clock's grain, its times.
    void forget(const std::string& path) { entries_.erase(path); }

  private:
    struct Entry {
        FileStamp stamp;
        std::string content;
        std::map<std::pair<std::string, std::string>, std::string> values;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace kalamo
