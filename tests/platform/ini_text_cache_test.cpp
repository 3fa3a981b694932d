/*
 * Tests IniTextCache, whose lookup takes a file system, a path, a section and a key and returns
 * the value or an empty string. A counting in-memory file system shows that many lookups cost one
 * read. Later steps rewrite, remove or make the file unreadable between lookups. A second test
 * does the same through real disk writes.
 */
#include "platform/ini_text_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/linux/linux_file_system.h"
#include "support/memory_file_system.h"
#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

// Counts every readAll so the test can tell a cached answer from a fresh read; reads is mutable
// because readAll is const.
class CountingFileSystem : public MemoryFileSystem {
  public:
    std::optional<std::string> readAll(const std::string& path) const override {
        ++reads;
        return MemoryFileSystem::readAll(path);
    }
    mutable int reads = 0;
};

// Many keys cost one read of the file; every kind of change is seen at the next lookup.
TEST(IniTextCache, ReadsTheFileOnceUntilItChanges) {
    CountingFileSystem files;
    IniTextCache cache;
    files.writeAtomic("/s.ini", "[s]\r\na=1\r\nb=2\r\n");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(cache.lookup(files, "/s.ini", "s", "a"), "1");
        // Upper-case section and key still find b, so section and key are matched without regard
        // to case.
        EXPECT_EQ(cache.lookup(files, "/s.ini", "S", "B"), "2");
        const std::string missing = std::to_string(i) + "k";
        // An absent key gives an empty string and still costs no further read.
        EXPECT_EQ(cache.lookup(files, "/s.ini", "s", missing), "");
    }
    EXPECT_EQ(files.reads, 1);

    const struct {
        const char* name;
        std::string bytes;
        const char* a;
    } changes[] = {
        {"same size", "[s]\r\na=3\r\nb=2\r\n", "3"},
        {"longer", "[s]\r\na=45\r\n", "45"},
        {"emptied", "", ""},
        {"back", "[s]\r\na=1\r\n", "1"},
    };
    for (const auto& c : changes) {
        // The bytes are changed directly in the map, one change keeping the size, so a lookup that
        // compared only the size would miss it.
        files.files["/s.ini"].bytes = c.bytes;
        EXPECT_EQ(cache.lookup(files, "/s.ini", "s", "a"), c.a) << c.name;
    }
    files.files.erase("/s.ini");
    EXPECT_EQ(cache.lookup(files, "/s.ini", "s", "a"), "") << "removed";
    files.files["/s.ini"].bytes = "[s]\r\na=7\r\n";
    files.files["/s.ini"].unreadable = true;
    EXPECT_EQ(cache.lookup(files, "/s.ini", "s", "a"), "") << "unreadable";
}

// On a real disk: a replace through a temporary and an edit in place are both seen.
TEST(IniTextCache, SeesReplacedAndEditedFilesOnDisk) {
    TempDir dir;
    LinuxFileSystem files;
    IniTextCache cache;
    const std::string path = dir.file("setting.ini");
    ASSERT_TRUE(files.writeAtomic(path, "[s]\na=1\n"));
    EXPECT_EQ(cache.lookup(files, path, "s", "a"), "1");
    ASSERT_TRUE(files.writeAtomic(path, "[s]\na=2\n"));
    EXPECT_EQ(cache.lookup(files, path, "s", "a"), "2");
    std::ofstream(path, std::ios::app) << "b=3\n";
    EXPECT_EQ(cache.lookup(files, path, "s", "b"), "3");
}

}  // namespace
}  // namespace kalamo::test
