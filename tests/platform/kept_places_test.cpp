/*
 * Tests LinuxKeptPlaces, which takes the run folder, the working folder and a PlacesEnvironment
 * and picks a KeepingMode. The environment holds the prefix, the home folder, the XDG config and
 * data folders and a writability check. From the mode it derives the settings, points and machine
 * files, the data folder, and the documents and recordings folders. A table of cases checks every
 * path for each mode. Further tests check that the mode is fixed at construction, that prepare
 * makes owner-only folders, and how the user guide is found.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/linux/linux_kept_places.h"
#include "support/test_kalamo.h"

namespace kalamo {
namespace {

using test::FakePaths;
using test::ModeOf;
using test::Spit;
using test::TempDir;

TEST(KeptPlaces, ModeAndEveryPlaceFollowTheFolderThePrefixAndXdg) {
    // Each row gives the inputs and the expected results; dialogs is the expected value of both
    // documentsFolder and recordingsFolder. The rows show these rules. A run folder is Installed
    // when it cannot be written, is /usr/bin, or lies under the prefix as a whole path part. A
    // /usr/src build, a name that only starts like the prefix and the root prefix stay Portable.
    // Portable keeps settings and data in the run folder and points in the working folder.
    // Installed keeps both setting files under the XDG config kalamo folder.
    struct Case {
        const char* name;
        const char* run;
        bool runWritable;
        const char* prefix;
        const char* xdgConfig;
        const char* xdgData;
        KeepingMode mode;
        const char* settings;
        const char* points;
        const char* machine;
        const char* data;
        const char* dialogs;
    } cases[] = {
        {"unpacked in home", "/home/u/kalamo", true, "/usr/local", "", "", KeepingMode::Portable,
         "/home/u/kalamo/setting.ini", "/home/u/books/setting.ini",
         "/home/u/.config/kalamo/machine.ini", "/home/u/kalamo", "/home/u/kalamo"},
        {"a folder the user cannot write", "/opt/kalamo", false, "/usr/local", "", "",
         KeepingMode::Installed, "/home/u/.config/kalamo/setting.ini",
         "/home/u/.config/kalamo/setting.ini", "/home/u/.config/kalamo/machine.ini",
         "/home/u/.local/share/kalamo", "/home/u"},
        {"/usr/bin even for root", "/usr/bin", true, "/usr/local", "", "", KeepingMode::Installed,
         "/home/u/.config/kalamo/setting.ini", "/home/u/.config/kalamo/setting.ini",
         "/home/u/.config/kalamo/machine.ini", "/home/u/.local/share/kalamo", "/home/u"},
        {"under the build's prefix", "/home/u/.local/bin", true, "/home/u/.local", "", "",
         KeepingMode::Installed, "/home/u/.config/kalamo/setting.ini",
         "/home/u/.config/kalamo/setting.ini", "/home/u/.config/kalamo/machine.ini",
         "/home/u/.local/share/kalamo", "/home/u"},
        {"a build in /usr/src", "/usr/src/kalamo/build", true, "/usr/local", "", "",
         KeepingMode::Portable, "/usr/src/kalamo/build/setting.ini", "/home/u/books/setting.ini",
         "/home/u/.config/kalamo/machine.ini", "/usr/src/kalamo/build", "/usr/src/kalamo/build"},
        {"a name that only starts like the prefix", "/opt/kalamo2/bin", true, "/opt/kalamo", "", "",
         KeepingMode::Portable, "/opt/kalamo2/bin/setting.ini", "/home/u/books/setting.ini",
         "/home/u/.config/kalamo/machine.ini", "/opt/kalamo2/bin", "/opt/kalamo2/bin"},
        {"the root prefix makes nothing installed", "/home/u/kalamo", true, "/", "", "",
         KeepingMode::Portable, "/home/u/kalamo/setting.ini", "/home/u/books/setting.ini",
         "/home/u/.config/kalamo/machine.ini", "/home/u/kalamo", "/home/u/kalamo"},
        {"XDG folders set", "/usr/bin", false, "/usr", "/cfg/", "/data", KeepingMode::Installed,
         "/cfg/kalamo/setting.ini", "/cfg/kalamo/setting.ini", "/cfg/kalamo/machine.ini",
         "/data/kalamo", "/home/u"},
        {"relative XDG folders ignored", "/usr/bin", false, "/usr", "cfg", "data",
         KeepingMode::Installed, "/home/u/.config/kalamo/setting.ini",
         "/home/u/.config/kalamo/setting.ini", "/home/u/.config/kalamo/machine.ini",
         "/home/u/.local/share/kalamo", "/home/u"},
        {"XDG config of a portable copy holds only machine.ini", "/home/u/kalamo", true, "/usr",
         "/cfg", "/data", KeepingMode::Portable, "/home/u/kalamo/setting.ini",
         "/home/u/books/setting.ini", "/cfg/kalamo/machine.ini", "/home/u/kalamo",
         "/home/u/kalamo"},
    };
    for (const Case& c : cases) {
        FakePaths paths;
        paths.run = c.run;
        paths.work = "/home/u/books";
        // Home is passed with a trailing slash, yet every expected path has single slashes, as in
        // the /cfg/ row. The callback calls only the run folder unwritable, and only when
        // runWritable is false.
        PlacesEnvironment env{c.prefix, "/home/u/", c.xdgConfig, c.xdgData,
                              [&](const std::string& f) { return f != c.run || c.runWritable; }};
        LinuxKeptPlaces places(paths, env);
        EXPECT_EQ(places.mode(), c.mode) << c.name;
        EXPECT_EQ(places.settingsFile(), c.settings) << c.name;
        EXPECT_EQ(places.settingsFolder() + "/setting.ini", c.settings) << c.name;
        EXPECT_EQ(places.pointsFile(), c.points) << c.name;
        // In every row machine.ini sits in the config kalamo folder, whatever the mode.
        EXPECT_EQ(places.machineFile(), c.machine) << c.name;
        EXPECT_EQ(places.dataFolder(), c.data) << c.name;
        EXPECT_EQ(places.documentsFolder(), c.dialogs) << c.name;
        EXPECT_EQ(places.recordingsFolder(), c.dialogs) << c.name;
    }
}

// The decision is made once: a folder that turns writable during a run does not move the
// settings, while a portable copy's points follow the working directory it is in now.
TEST(KeptPlaces, TheModeHoldsForTheRunAndPortablePointsFollowTheWorkingDirectory) {
    FakePaths paths;
    paths.run = "/srv/kalamo";
    paths.work = "/srv/kalamo";
    bool writable = true;
    // places gets the same FakePaths, and its pointsFile below reflects the change to paths.work
    // made after construction.
    LinuxKeptPlaces places(paths, test::TestEnvironment("/home/u"));
    // The flag is captured by reference, so flipping it after construction reaches the callback;
    // settingsFile still giving the run folder shows the flip is not consulted again.
    LinuxKeptPlaces changing(paths,
                             {"", "/home/u", "", "", [&](const std::string&) { return writable; }});
    EXPECT_EQ(changing.mode(), KeepingMode::Portable);
    writable = false;
    EXPECT_EQ(changing.settingsFile(), "/srv/kalamo/setting.ini");
    paths.work = "/home/u/books";
    EXPECT_EQ(places.pointsFile(), "/home/u/books/setting.ini");
}

// Missing folders are made for the user alone; a folder that was there keeps its mode; a
// home that is no folder at all keeps nothing.
TEST(KeptPlaces, PrepareMakesPrivateFoldersOrSaysNothingCanBeKept) {
    TempDir dir;
    FakePaths paths;
    paths.run = paths.work = dir.file("bin");
    const std::string home = dir.file("home");
    std::filesystem::create_directories(home + "/.local");
    // .local is made first with 0755, so the test can tell a folder that was already there from
    // those prepare makes.
    std::filesystem::permissions(home + "/.local", std::filesystem::perms(0755));
    LinuxKeptPlaces installed(paths, test::TestEnvironment(home, home));
    ASSERT_EQ(installed.mode(), KeepingMode::Installed);
    EXPECT_TRUE(installed.prepare());
    // Both the kalamo folders and the parents made on the way, .config and .local/share, must come
    // out 0700.
    for (const char* folder :
         {"/.config", "/.config/kalamo", "/.local/share", "/.local/share/kalamo"})
        EXPECT_EQ(ModeOf(home + folder), 0700u) << folder;
    EXPECT_EQ(ModeOf(home + "/.local"), 0755u);
    EXPECT_TRUE(installed.prepare()) << "a second start finds them made";

    // A regular file stands where home should be, so no folder can be made beneath it and prepare
    // reports false.
    Spit(dir.file("file-home"), "");
    LinuxKeptPlaces nowhere(paths, test::TestEnvironment(dir.file("file-home"), "/nowhere"));
    EXPECT_FALSE(nowhere.prepare());
}

// user-guide.html beside the program wins over the copy in ../share/doc/kalamo relative to the run
// folder. That path keeps the .. unresolved, and an empty string means no guide was found. Files
// added after construction are found, so the search runs at each call.
TEST(KeptPlaces, UserGuideBesideTheProgramOrInItsPrefixDocumentation) {
    TempDir dir;
    FakePaths paths;
    paths.run = paths.work = dir.file("usr/bin");
    std::filesystem::create_directories(dir.file("usr/bin"));
    LinuxKeptPlaces places(paths, test::TestEnvironment(dir.file("home")));
    EXPECT_EQ(places.userGuide(), "");
    std::filesystem::create_directories(dir.file("usr/share/doc/kalamo"));
    Spit(dir.file("usr/share/doc/kalamo/user-guide.html"), "<p>guide</p>");
    EXPECT_EQ(places.userGuide(), dir.file("usr/bin/../share/doc/kalamo/user-guide.html"));
    Spit(dir.file("usr/bin/user-guide.html"), "<p>built</p>");
    EXPECT_EQ(places.userGuide(), dir.file("usr/bin/user-guide.html"));
}

}  // namespace
}  // namespace kalamo
