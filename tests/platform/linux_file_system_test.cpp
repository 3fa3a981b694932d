/*
 * Tests LinuxFileSystem in a real temporary folder. writeAtomic replaces a file's contents, keeps
 * its mode and any symlink on the path, and reports a FileError when it refuses, leaving no
 * temporary behind. Old temporaries named after a file are removed by removeStaleTemporaries and
 * by the first write of that file. Private writes and makeOwnerOnlyDirectories give owner-only
 * modes.
 */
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
    // The 0640 mode set between the writes must survive the replace, so the new file takes the old
    // file's mode rather than a default.
    chmod(file.c_str(), 0640);
    ASSERT_TRUE(files.writeAtomic(file, "two", &error));
    EXPECT_EQ(*files.readAll(file), "two");
    EXPECT_EQ(ModeOf(file), 0640u);

    // A 0444 file is refused with ReadOnlyFile and keeps its contents, though a rename into the
    // writable folder could replace it.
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

    // Only the file and the folder remain, so none of the refused writes left a temporary.
    EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"doc.txt", "folder"}));
}

TEST(LinuxFileSystem, WriteThroughALinkKeepsTheLink) {
    TempDir dir;
    LinuxFileSystem files;
    std::string target = dir.file("real.ini");
    std::string link = dir.file("link.ini");
    ASSERT_TRUE(files.writeAtomic(target, "old"));
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    // Writing through the link must change the target while lstat still finds a link, so the new
    // contents land on the target and the link stays in place.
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
    // leave makes a file with writeAtomic and, when old is set, moves its access and modification
    // times back two minutes, past the 60-second age given below.
    auto leave = [&](const std::string& name, bool old) {
        ASSERT_TRUE(files.writeAtomic(dir.file(name), "x"));
        if (!old) return;
        const timeval twoMinutesAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        ASSERT_EQ(utimes(dir.file(name).c_str(), twoMinutesAgo), 0);
    };
    // Only this name goes: a dot, the file's name, .tmp and digits, and old. The second is too
    // young, the third has letters after tmp, the fourth belongs to another file and the fifth
    // lacks the leading dot.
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

// A save killed halfway leaves a temporary that no rename took; the next run's first write of
// that file clears it, and leaves a young one, which may be another copy's write under way.
TEST(LinuxFileSystem, TheFirstWriteOfAFileSweepsWhatKilledWritesOfItLeft) {
    TempDir dir;
    const std::string file = dir.file("第一章.txt");
    Spit(file, "old");
    // Every file in this loop is set two minutes old, yet the one named after the other file must
    // survive the sweep.
    const timeval twoMinutesAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    for (const char* name : {".第一章.txt.tmp11", ".第一章.txt.tmp22", ".第二章.txt.tmp33"}) {
        Spit(dir.file(name), std::string(1000, 'x'));
        ASSERT_EQ(utimes(dir.file(name).c_str(), twoMinutesAgo), 0);
    }
    Spit(dir.file(".第一章.txt.tmp44"), "young");
    LinuxFileSystem nextRun;
    // A fresh LinuxFileSystem stands for the next run. Its first write of the file removes the two
    // old temporaries of that file and keeps the young tmp44 and the other file's tmp33.
    ASSERT_TRUE(nextRun.writeAtomic(file, "new", nullptr, Durability::Saved));
    std::vector<std::string> left = {".第一章.txt.tmp44", ".第二章.txt.tmp33", "第一章.txt"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(FilesIn(dir.path()), left);
    EXPECT_EQ(Slurp(file), "new");
}

TEST(LinuxFileSystem, APrivateWriteIsTheOwnersAloneWhateverItReplaces) {
    TempDir dir;
    LinuxFileSystem files;
    const std::string shared = dir.file("shared.txt"), kept = dir.file("kept.txt");
    for (const std::string& path : {shared, kept}) {
        Spit(path, "old");
        chmod(path.c_str(), 0644);
    }
    // A Private write turns a 0644 file into 0600 and makes a new file 0600, while the default
    // write on kept leaves 0644.
    ASSERT_TRUE(
        files.writeAtomic(shared, "new", nullptr, Durability::NoFlush, FileAccess::Private));
    ASSERT_TRUE(files.writeAtomic(kept, "new"));
    ASSERT_TRUE(files.writeAtomic(dir.file("fresh.txt"), "new", nullptr, Durability::NoFlush,
                                  FileAccess::Private));
    EXPECT_EQ(ModeOf(shared), 0600u);
    EXPECT_EQ(ModeOf(dir.file("fresh.txt")), 0600u);
    EXPECT_EQ(ModeOf(kept), 0644u);  // a document keeps its own mode

    const std::string folder = dir.file("a/备份");
    ASSERT_TRUE(files.makeDirectories(folder));
    chmod(folder.c_str(), 0755);
    // makeOwnerOnlyDirectories also narrows a folder that already exists back to 0700, which
    // makeDirectories left at 0755.
    ASSERT_TRUE(files.makeOwnerOnlyDirectories(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
    ASSERT_TRUE(files.makeOwnerOnlyDirectories(dir.file("b/c/备份")));
    EXPECT_EQ(ModeOf(dir.file("b/c/备份")), 0700u);
    EXPECT_EQ(ModeOf(dir.file("b/c")), 0700u);  // made on the way: private too
    EXPECT_EQ(ModeOf(dir.file("b")), 0700u);
    ASSERT_EQ(symlink(folder.c_str(), dir.file("link").c_str()), 0);
    // A link to a folder is refused rather than followed, even though its target is already
    // owner-only.
    EXPECT_FALSE(files.makeOwnerOnlyDirectories(dir.file("link")));
}

}  // namespace
}  // namespace kalamo::test
