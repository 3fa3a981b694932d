#include "platform/linux/linux_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

TEST(LinuxFileSystem, WriteAtomicRefusesAndLeavesNothingBehind) {
    TempDir dir;
    LinuxFileSystem files;
    FileError error = FileError::None;
    std::string file = dir.file("doc.txt");

    ASSERT_TRUE(files.writeAtomic(file, "one", &error));
    chmod(file.c_str(), 0640);
    ASSERT_TRUE(files.writeAtomic(file, "two", &error));
    EXPECT_EQ(*files.readAll(file), "two");
    EXPECT_EQ(ModeOf(file), 0640u);

    chmod(file.c_str(), 0444);
    EXPECT_FALSE(files.writeAtomic(file, "three", &error));
    EXPECT_EQ(error, FileError::ReadOnlyFile);
    EXPECT_EQ(*files.readAll(file), "two");

    mkdir(dir.file("folder").c_str(), 0755);
    EXPECT_FALSE(files.writeAtomic(dir.file("folder"), "x", &error));
    EXPECT_EQ(error, FileError::IsFolder);
    EXPECT_FALSE(files.writeAtomic(dir.file("none/doc.txt"), "x", &error));
    EXPECT_EQ(error, FileError::MissingFolder);
    EXPECT_FALSE(files.readAll(dir.file("folder")).has_value());
    EXPECT_FALSE(files.readAll(dir.file("none.txt")).has_value());

    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"doc.txt", "folder"}));
}

TEST(LinuxFileSystem, WriteThroughALinkKeepsTheLink) {
    TempDir dir;
    LinuxFileSystem files;
    std::string target = dir.file("real.ini");
    std::string link = dir.file("link.ini");
    ASSERT_TRUE(files.writeAtomic(target, "old"));
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_TRUE(files.writeAtomic(link, "new"));
    struct stat st {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(*files.readAll(target), "new");
}

// What killed writes leave behind goes once it is old; anything that might be another
// process's write in progress, or not a temporary of this file at all, stays.
TEST(LinuxFileSystem, StaleTemporariesOfAFileAreRemoved) {
    TempDir dir;
    LinuxFileSystem files;
    const std::string file = dir.file("第一章.txt");
    ASSERT_TRUE(files.writeAtomic(file, "text"));
    auto leave = [&](const std::string& name, bool old) {
        ASSERT_TRUE(files.writeAtomic(dir.file(name), "x"));
        if (!old) return;
        const timeval twoMinutesAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        ASSERT_EQ(utimes(dir.file(name).c_str(), twoMinutesAgo), 0);
    };
    leave(".第一章.txt.tmp123456", true);
    leave(".第一章.txt.tmp7", false);
    leave(".第一章.txt.tmp12ab", true);
    leave(".第二章.txt.tmp99", true);
    leave("第一章.txt.tmp5", true);

    files.removeStaleTemporaries(file, 60);

    std::vector<std::string> kept = {".第一章.txt.tmp12ab", ".第一章.txt.tmp7", ".第二章.txt.tmp99",
                                     "第一章.txt", "第一章.txt.tmp5"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(FilesIn(dir.path()), kept);
    files.removeStaleTemporaries(dir.file("none/doc.txt"), 60);  // no folder: nothing to do
}

}  // namespace
}  // namespace kalamo::test
