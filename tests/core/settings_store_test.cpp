#include "core/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "base/gbk.h"
#include "base/ini_text.h"
#include "platform/ini_file.h"
#include "platform/linux/linux_file_system.h"
#include "support/memory_file_system.h"
#include "support/test_kalamo.h"

namespace kalamo {
namespace {

using test::FakePaths;
using test::FilesIn;
using test::MemoryFileSystem;
using test::MemoryMachineStore;
using test::ModeOf;
using test::Slurp;
using test::Spit;
using test::TempDir;

class SettingsStoreTest : public ::testing::Test {
  protected:
    SettingsStoreTest() {
        paths.run = run.path();
        paths.work = work.path();
        paths.exe = run.file("kalamo");
    }
    TempDir run, work;
    FakePaths paths;
    LinuxKeptPlaces places{paths, test::TestEnvironment(work.file("home"))};
    MemoryMachineStore machine;
    LinuxFileSystem files;
    SettingsStore store{places, machine, files};

    // Four processes, each with its own store on the same folder, run `write` with their own
    // key prefix; each must report success.
    void inFourCopies(const std::function<bool(SettingsStore&, const std::string&)>& write) {
        pid_t children[4];
        for (int copy = 0; copy < 4; ++copy) {
            children[copy] = fork();
            ASSERT_GE(children[copy], 0);
            if (children[copy] == 0) {
                SettingsStore mine{places, machine, files};
                _exit(write(mine, kPrefixes[copy]) ? 0 : 1);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    static constexpr const char* kPrefixes[] = {"甲", "乙", "丙", "丁"};
};

TEST_F(SettingsStoreTest, PointsLiveInTheWorkingDirectory) {
    store.writeSetting("软件设置", "高度", "600");
    store.writePointsText("1234");
    EXPECT_EQ(store.runIniPath(), run.file("setting.ini"));
    EXPECT_EQ(store.workingIniPath(), work.file("setting.ini"));
    EXPECT_EQ(Slurp(run.file("setting.ini")), "[软件设置]\n高度=600\n");
    // A plain value is written as it is.
    EXPECT_EQ(Slurp(work.file("setting.ini")), "[运行情况]\n运行=1234\n");
    EXPECT_EQ(store.readPointsText(), "1234");
    EXPECT_EQ(store.readSetting("运行情况", "运行"), "");
}

TEST_F(SettingsStoreTest, ReadsValuesAsTheirReadersExpect) {
    store.writeSetting("软件设置", "高度", "600.5");
    store.writeSetting("软件设置", "宽度", "abc");
    store.writeSetting("快捷设置", "0", "你好");
    EXPECT_EQ(store.readSettingInt("软件设置", "高度"), 600);
    EXPECT_EQ(store.readSettingInt("软件设置", "宽度"), 0);
    EXPECT_EQ(store.readSettingInt("软件设置", "missing"), 0);
    EXPECT_EQ(store.readSetting("快捷设置", " 0"), "你好");
    EXPECT_EQ(store.readSetting("文本设置", "first"), "");
}

// Another copy that ended marks setting.ini read-only while this one still runs. Mode bits
// are checked, not write access: root ignores permissions.
TEST_F(SettingsStoreTest, AWriteTakesBackTheReadOnlyMarkOfAnEndedCopy) {
    std::string ini = run.file("setting.ini");
    store.setIniAttributes(true);  // no file yet: nothing to mark, nothing created
    EXPECT_FALSE(std::filesystem::exists(ini));

    EXPECT_TRUE(store.writeSetting("s", "k", "before"));
    chmod(ini.c_str(), 0664);
    store.setIniAttributes(true);
    EXPECT_EQ(ModeOf(ini), 0444u);
    EXPECT_TRUE(store.writeSetting("s", "k", "after"));
    EXPECT_EQ(store.readSetting("s", "k"), "after");
    EXPECT_EQ(ModeOf(ini), 0644u) << "the owner's write bit only, the rest kept";

    paths.work = run.path();  // the points in the same file
    store.setIniAttributes(true);
    EXPECT_TRUE(store.writePointsText("12"));
    EXPECT_EQ(store.readPointsText(), "12");
    EXPECT_EQ(FilesIn(run.path()), std::vector<std::string>{"setting.ini"});

    // A read-only setting.ini in another working directory is not ours to open up.
    paths.work = work.path();
    Spit(work.file("setting.ini"), "[运行情况]\n运行=5\n");
    chmod(work.file("setting.ini").c_str(), 0444);
    EXPECT_FALSE(store.writePointsText("6"));
    EXPECT_EQ(store.readPointsText(), "5");
    EXPECT_EQ(ModeOf(work.file("setting.ini")), 0444u);

    // What no permission can mend is reported as not written.
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);
    EXPECT_FALSE(store.writeSetting("s", "k", "lost"));
}

// Four running copies writing at once lose none of each other's keys, and each reads its
// own writes back at once though the others keep changing the file under it.
TEST_F(SettingsStoreTest, ConcurrentCopiesLoseNothing) {
    constexpr int kWrites = 500;
    inFourCopies([&](SettingsStore& mine, const std::string& prefix) {
        for (int i = 0; i < kWrites; ++i) {
            std::string n = std::to_string(i);
            mine.writeSetting("软件设置", prefix + n, n);
            if (mine.readSetting("软件设置", prefix + n) != n) return false;
        }
        return true;
    });
    std::string file = Slurp(run.file("setting.ini"));
    int missing = 0;
    for (int i = 0; i < kWrites; ++i) {
        std::string n = std::to_string(i);
        for (const char* prefix : kPrefixes) {
            if (IniText::Lookup(file, "软件设置", prefix + n) != n) ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(FilesIn(run.path()), std::vector<std::string>{"setting.ini"});
}

// A batch is written at its outermost end, on top of what another copy wrote meanwhile; its
// reads see its own keys, matched as the file matches them.
TEST_F(SettingsStoreTest, BatchWritesEveryKeyInOrderOverAnotherWriter) {
    const std::string ini = run.file("setting.ini");
    Spit(ini, "[其他]\na=1\n[s]\nk2=old\n");
    SettingsStore other{places, machine, files};
    store.beginBatch();
    EXPECT_TRUE(store.writeSetting("s", "k1", "1"));
    store.beginBatch();
    store.writeSetting("s", "k2", "");
    store.writeSetting("S", " K1", "3");
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(store.readSetting("s", "k1"), "3");
    EXPECT_EQ(store.readSetting("s", "K2"), "");
    EXPECT_EQ(store.readSetting("其他", "a"), "1");
    EXPECT_EQ(Slurp(ini), "[其他]\na=1\n[s]\nk2=old\n");
    EXPECT_TRUE(other.writeSetting("s", "mine", "x"));
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(Slurp(ini), "[其他]\na=1\n[s]\nk2=\nmine=x\nk1=3\n");
    EXPECT_EQ(store.readSetting("s", "k2"), "");
    // A write by a caller holding the lock takes the kept keys with it, before its own.
    store.beginBatch();
    store.writeSetting("s", "k3", "kept");
    store.writeSetting("s", "k4", "kept");
    files.withFolderLock(run.path(), [&] { store.writeSettingHoldingLock("s", "k4", "own"); });
    EXPECT_EQ(IniText::Lookup(Slurp(ini), "s", "k3"), "kept");
    EXPECT_EQ(IniText::Lookup(Slurp(ini), "s", "k4"), "own");
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(store.readSetting("s", "k4"), "own");
    // An end of the program inside a batch: the kept keys are written before the read-only
    // mark, which the batch's end then leaves alone.
    store.beginBatch();
    store.writeSetting("s", "k5", "kept");
    store.setIniAttributes(true);
    EXPECT_EQ(IniText::Lookup(Slurp(ini), "s", "k5"), "kept");
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(ModeOf(ini), 0444u);
}

TEST_F(SettingsStoreTest, ConcurrentBatchesLoseNothing) {
    constexpr int kBatches = 60, kKeys = 5;
    inFourCopies([&](SettingsStore& mine, const std::string& prefix) {
        for (int b = 0; b < kBatches; ++b) {
            mine.beginBatch();
            for (int k = 0; k < kKeys; ++k)
                mine.writeSetting("软件设置", prefix + std::to_string(b * kKeys + k),
                                  std::to_string(k));
            if (!mine.endBatch()) return false;
        }
        return true;
    });
    std::string file = Slurp(run.file("setting.ini"));
    int missing = 0;
    for (int i = 0; i < kBatches * kKeys; ++i) {
        for (const char* prefix : kPrefixes) {
            if (IniText::Lookup(file, "软件设置", prefix + std::to_string(i)) !=
                std::to_string(i % kKeys))
                ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST_F(SettingsStoreTest, PointsComeBackWholeWhateverTheirBytes) {
    std::vector<std::string> values = {"",
                                       "0",
                                       " 12",
                                       "12 ",
                                       "\"12\"",
                                       "'1'",
                                       "~hex:31",
                                       std::string("1\0"
                                                   "2",
                                                   3),
                                       "1\r\n[x]\ny=2"};
    for (int b = 0; b < 256; ++b)
        values.push_back(std::string("7").append(1, static_cast<char>(b)));
    std::mt19937 random(5);
    for (int i = 0; i < 100; ++i) {
        std::string blob(1 + random() % 24, '\0');
        for (char& c : blob) c = static_cast<char>(random());
        values.push_back(blob);
    }
    store.writeSetting("运行情况", "其他", "kept");
    for (const std::string& v : values) {
        store.writePointsText(v);
        ASSERT_EQ(store.readPointsText(), v) << GbkToUtf8(IniText::EscapeValue(v));
    }
    EXPECT_EQ(IniFile(files, work.file("setting.ini")).read("运行情况", "其他"), "");
    EXPECT_EQ(store.readSetting("运行情况", "其他"), "kept");
}

// The store's file rules on a file system in memory: every write is a locked
// read-modify-write, an unreadable file is never replaced.
TEST(SettingsStoreFiles, WritesAreLockedAndRefuseWhatTheyMustKeep) {
    FakePaths paths;
    paths.run = paths.work = "/k";
    paths.exe = "/k/kalamo";
    MemoryMachineStore machine;
    MemoryFileSystem files;
    files.makeDirectories("/k");
    LinuxKeptPlaces places{paths, test::TestEnvironment("/home/k")};
    SettingsStore store{places, machine, files};

    store.writeSetting("软件设置", "高度", "600");
    store.writePointsText("12");
    EXPECT_EQ(files.files["/k/setting.ini"].bytes, "[软件设置]\n高度=600\n[运行情况]\n运行=12\n");
    EXPECT_TRUE(files.writesOutsideLock.empty());

    // The mark and the write that takes it back run under the lock: they never interleave.
    store.setIniAttributes(true);
    EXPECT_TRUE(store.writeSetting("软件设置", "高度", "700"));
    EXPECT_EQ(store.readSetting("软件设置", "高度"), "700");
    EXPECT_FALSE(files.files["/k/setting.ini"].readOnly);
    EXPECT_TRUE(files.writesOutsideLock.empty());

    files.files["/k/setting.ini"].unreadable = true;
    const int before = files.writes;
    EXPECT_FALSE(store.writeSetting("软件设置", "宽度", "1"));
    EXPECT_EQ(files.writes, before) << "an unreadable file is kept, not started afresh";

    paths.run = "/gone";
    EXPECT_FALSE(store.writeSetting("软件设置", "宽度", "1"));
    EXPECT_EQ(files.writes, before) << "no folder, nothing to lock, nothing written";
}

}  // namespace
}  // namespace kalamo
