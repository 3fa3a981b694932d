#include "stats/points_ledger.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <thread>

#include "cipher/text_cipher.h"
#include "platform/linux/machine_ini_store.h"
#include "support/fake_editor.h"
#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

int Deciphered(const SettingsStore& settings) {
    return std::stoi(TextCipher::decipher(settings.readPointsText(), FixedPassPhrase));
}

// A stored value that is not a number, or not a 32-bit one, loads to a defined value and
// takes an award without overflowing.
TEST(PointsLedger, StoredValuesLoadAndTakeAnAward) {
    struct Case {
        const char* name;
        std::optional<std::string> plain;  // enciphered before storing; nullopt: no key
        std::string raw;                   // stored as it is when plain is empty
        int loaded, afterAward;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "", 0, 10},
        {"a number", "1234", "", 1234, 1244},
        {"not a number", "abc", "", 0, 10},
        {"bytes that are not enciphered", "", "\x01\xff garbage", 0, 10},
        {"negative", "-5", "", -5, 5},
        {"past 32 bits", "99999999999", "", INT_MAX, INT_MAX},
        {"far below", "-99999999999", "", INT_MIN, INT_MIN + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestKalamo t;
        if (c.plain && !c.plain->empty())
            t.settings.writePointsText(TextCipher::encipher(*c.plain, FixedPassPhrase));
        else if (c.plain)
            t.settings.writePointsText(c.raw);
        PointsLedger ledger(t.k);
        ledger.load();
        EXPECT_EQ(ledger.value(), c.loaded);
        ledger.award(10);
        EXPECT_EQ(ledger.value(), c.afterAward);
        EXPECT_EQ(Deciphered(t.settings), c.afterAward);
        EXPECT_EQ(t.machine.numbers["fen"], static_cast<std::uint32_t>(c.afterAward));
        EXPECT_EQ(t.ui.text("积分显示"), "当前积分： " + std::to_string(c.afterAward));
    }
}

TEST(PointsLedger, AMachineStoreThatIsAFolderLosesNoAward) {
    TestKalamo t;
    const std::string folder = t.dir.file("machine.ini");
    std::filesystem::create_directories(folder);
    MachineIniStore machine(folder);
    SettingsStore settings(t.places, machine, t.files);
    Kalamo k{Services{t.ui, t.editor, settings, t.files, t.clock, t.paths, t.processes, t.places},
             {}};
    PointsLedger ledger(k);
    ledger.award(10);
    ledger.award(5);
    EXPECT_EQ(ledger.value(), 15);
    EXPECT_EQ(Deciphered(settings), 15);
    EXPECT_EQ(settings.readRegistryNumber(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Started from a folder whose setting.ini cannot be written: the award is shown for the run,
// but the mirror keeps the stored value, so the next start finds them agreeing.
TEST(PointsLedger, AnAwardThatCannotBeStoredLeavesTheMirrorAlone) {
    TestKalamo t;
    TempDir work;
    t.paths.work = work.path();
    t.settings.writePointsText(TextCipher::encipher("100", FixedPassPhrase));
    t.machine.numbers["fen"] = 100;
    t.files.setReadOnly(t.settings.workingIniPath(), true);
    PointsLedger ledger(t.k);
    ledger.load();
    ledger.award(10);
    EXPECT_EQ(ledger.value(), 110);
    EXPECT_EQ(Deciphered(t.settings), 100);
    EXPECT_EQ(t.machine.numbers["fen"], 100u);
    t.files.setReadOnly(t.settings.workingIniPath(), false);
    ledger.award(10);
    EXPECT_EQ(Deciphered(t.settings), 110) << "the stored value, not the held one, takes the award";
    EXPECT_EQ(t.machine.numbers["fen"], 110u);
}

// One program, as far as the points are concerned: its own context over a shared folder
// and a shared machine store.
struct Copy {
    Copy(const std::string& folder, const std::string& machinePath)
        : places(paths, TestEnvironment(folder + "/home")), machine(machinePath) {
        paths.run = paths.work = folder;
        paths.exe = folder + "/kalamo";
    }
    FakePaths paths;
    LinuxKeptPlaces places;
    MachineIniStore machine;
    LinuxFileSystem files;
    SettingsStore settings{places, machine, files};
    FakeClock clock;
    LinuxProcessRunner processes;
    FakeUi ui;
    FakeEditor editor{ui};
    Kalamo k{Services{ui, editor, settings, files, clock, paths, processes, places}, {}};
    PointsLedger ledger{k};
};

// Both programs award at once and both try to pay the same tasks: every award counts,
// every task is paid once, and the mirror agrees with the stored value.
TEST(PointsLedger, TwoProgramsOnOneFolderNeitherLoseNorRepeatAnAward) {
    TempDir dir;
    const std::string machinePath = dir.file("config/machine.ini");
    Copy a(dir.path(), machinePath), b(dir.path(), machinePath);
    a.ledger.load();
    b.ledger.load();
    constexpr int kRounds = 25;
    auto run = [](Copy& c) {
        for (int i = 0; i < kRounds; ++i) {
            c.ledger.award(1);
            c.ledger.awardOnce("软件设置", "task" + std::to_string(i), "2016131", 100);
        }
    };
    std::thread first(run, std::ref(a));
    run(b);
    first.join();
    const int expected = 2 * kRounds + 100 * kRounds;
    EXPECT_EQ(Deciphered(a.settings), expected);
    EXPECT_EQ(a.settings.readRegistryNumber(), static_cast<std::uint32_t>(expected));
    EXPECT_EQ(std::max(a.ledger.value(), b.ledger.value()), expected);
    b.ledger.sync();
    EXPECT_EQ(b.ledger.value(), expected);
}

// A paid mark that cannot be written would pay at every refresh.
TEST(PointsLedger, NothingIsPaidWhenThePaidMarkCannotBeWritten) {
    TestKalamo t;
    PointsLedger ledger(t.k);
    BlockWrites(t.settings.runIniPath());
    EXPECT_FALSE(ledger.awardOnce("软件设置", "最后一登录", "2016131", 10));
    EXPECT_EQ(ledger.value(), 0);
    UnblockWrites(t.settings.runIniPath());
    EXPECT_TRUE(ledger.awardOnce("软件设置", "最后一登录", "2016131", 10));
    EXPECT_FALSE(ledger.awardOnce("软件设置", "最后一登录", "2016131", 10));
    EXPECT_EQ(ledger.value(), 10);
}

}  // namespace
}  // namespace kalamo::test
