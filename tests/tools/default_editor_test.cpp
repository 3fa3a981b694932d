/*
 * Exercises DefaultEditor against the real xdg-mime tool inside a throwaway XDG setup. It covers
 * making Kalamo the text/plain default, restoring the earlier default, escaping the Exec line, and
 * choosing between a package's desktop entry and one Kalamo writes itself. ScopedXdgHome points
 * the XDG variables into the test's temp folder and clears the desktop-detection variables for its
 * lifetime. DefaultForText asks xdg-mime for the current text/plain default through the process
 * runner.
 */
#include "tools/default_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "support/test_kalamo.h"

namespace kalamo::test {
namespace {

// xdg-mime reads and writes only inside a temporary XDG home for the test's length.
class ScopedXdgHome {
  public:
    explicit ScopedXdgHome(const TempDir& dir) {
        // Each value is saved before being overwritten; nullopt records "unset", as distinct from
        // set to empty.
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
        setenv("XDG_DATA_DIRS", dir.file("system").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", dir.file("system-config").c_str(), 1);
        // xdg-mime picks its way of answering from the desktop it detects through these variables;
        // clearing them keeps its answers tied to the files in the temp folder.
        unsetenv("XDG_CURRENT_DESKTOP");
        unsetenv("DESKTOP_SESSION");
        unsetenv("KDE_FULL_SESSION");
        unsetenv("GNOME_DESKTOP_SESSION_ID");
    }
    ~ScopedXdgHome() {
        // Each variable goes back to its saved value, or is unset again if it was unset, so later
        // tests see the original environment.
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

  private:
    // The order here must match saved_, which is indexed by position.
    static constexpr const char* kNames[] = {
        "XDG_CONFIG_HOME",     "XDG_DATA_HOME",   "XDG_DATA_DIRS",    "XDG_CONFIG_DIRS",
        "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    std::vector<std::optional<std::string>> saved_;
};

std::string DefaultForText(ProcessRunner& runner) {
    ProcessResult r = runner.run({"xdg-mime", {"query", "default", "text/plain"}});
    std::string out = r.output;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

TEST(DefaultEditor, ReplaceThenRestoreThePreviousDefault) {
    TestKalamo t;
    ScopedXdgHome home(t.dir);
    ToolEnvironment env;
    env.dataHome = t.dir.file("data");
    // xdg-mime only answers with entries whose program exists.
    t.paths.exe = t.dir.file("kalamo");
    Spit(t.paths.exe, "#!/bin/sh\n");
    // Makes the script executable so xdg-mime accepts entries that run it.
    chmod(t.paths.exe.c_str(), 0755);
    t.files.makeDirectories(t.dir.file("data/applications"));
    t.files.makeDirectories(t.dir.file("config"));
    Spit(t.dir.file("data/applications/gedit.desktop"),
         "[Desktop Entry]\nType=Application\nName=Gedit\nExec=/bin/cat %U\nMimeType=text/plain;\n");
    // The user's list makes the fake gedit entry the default; the next line proves this setup
    // works before DefaultEditor runs.
    Spit(t.dir.file("config/mimeapps.list"), "[Default Applications]\ntext/plain=gedit.desktop\n");
    ASSERT_EQ(DefaultForText(t.processes), "gedit.desktop");
    // A snapshot of the system list, compared at the end to show that only the user's files were
    // changed.
    const std::string systemList = Slurp("/etc/mime.types");

    DefaultEditor editor(t.k, env);
    editor.ReplaceSystemEditor();
    EXPECT_EQ(DefaultForText(t.processes), "kalamo.desktop");
    const std::string entry = Slurp(t.dir.file("data/applications/kalamo.desktop"));
    // A path with no reserved characters appears bare, followed by %f.
    EXPECT_NE(entry.find("Exec=" + t.paths.exe + " %f\n"), std::string::npos);
    // Started by a file manager, a portable copy finds its own setting.ini and points.
    EXPECT_NE(entry.find("\nPath=" + t.paths.run + "\n"), std::string::npos);
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(t.ui.messages()[0].box.caption, "信息：");
    EXPECT_EQ(t.ui.messages()[0].box.icon, MessageIcon::Information);
    EXPECT_EQ(t.ui.messages()[0].box.text.rfind("已将本程序设置为系统默认文本编辑器。", 0), 0u);

    editor.ReplaceSystemEditor();  // a second time must not forget the real previous default
    editor.RestoreSystemEditor();
    EXPECT_EQ(DefaultForText(t.processes), "gedit.desktop");
    EXPECT_EQ(t.ui.messages().back().box.text, "已成功还原 Notepad.exe 为系统默认文本编辑器。");
    EXPECT_EQ(Slurp("/etc/mime.types"), systemList);
}

// The Exec line is read back through two escapes: the file's string escape, then the quoting.
TEST(DefaultEditor, ExecLineSurvivesReservedCharactersInThePath) {
    struct Case {
        const char* exe;
        const char* exec;  // null: refused, no entry written
    } cases[] = {
        {"/opt/k/kalamo", "Exec=/opt/k/kalamo %f\n"},
        {"/home/a/100% 小说/kalamo", "Exec=\"/home/a/100%% 小说/kalamo\" %f\n"},
        {"/tmp/a$b\\c\"d/kalamo", "Exec=\"/tmp/a\\\\$b\\\\\\\\c\\\\\"d/kalamo\" %f\n"},
        {"/tmp/a\nb/kalamo", nullptr},
    };
    for (const Case& c : cases) {
        TestKalamo t;
        ScopedXdgHome home(t.dir);
        ToolEnvironment env;
        env.dataHome = t.dir.file("data");
        t.paths.exe = c.exe;
        // Every case gets a fresh TestKalamo and temp folder, so earlier entries cannot leak
        // between cases.
        DefaultEditor(t.k, env).ReplaceSystemEditor();
        const std::string desktop = t.dir.file("data/applications/kalamo.desktop");
        if (!c.exec) {
            EXPECT_FALSE(t.files.isFile(desktop));
            ASSERT_EQ(t.ui.messages().size(), 1u);
            // The one message must not start with the success text.
            EXPECT_EQ(t.ui.messages()[0].box.text.rfind("已将本程序", 0), std::string::npos);
            continue;
        }
        EXPECT_NE(Slurp(desktop).find(c.exec), std::string::npos) << c.exe;
    }
}

// With no earlier default recorded, restoring takes Kalamo's own association out of the
// user's list, and only that.
TEST(DefaultEditor, RestoreWithNothingRememberedUndoesOurOwnAssociation) {
    TestKalamo t;
    ScopedXdgHome home(t.dir);
    ToolEnvironment env;
    env.dataHome = t.dir.file("data");
    env.configHome = t.dir.file("config");
    t.paths.exe = t.dir.file("kalamo");
    Spit(t.paths.exe, "#!/bin/sh\n");
    chmod(t.paths.exe.c_str(), 0755);
    DefaultEditor editor(t.k, env);
    // Restoring before any replace finds nothing recorded and must not create the user's list.
    editor.RestoreSystemEditor();
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(t.ui.messages()[0].box.text, "没有记录原来的默认文本编辑器，无需还原。");
    EXPECT_FALSE(t.files.exists(env.configHome + "/mimeapps.list"));

    editor.ReplaceSystemEditor();
    ASSERT_EQ(DefaultForText(t.processes), "kalamo.desktop");
    const std::string list = env.configHome + "/mimeapps.list";
    // Adds kalamo after gedit under text/plain and alone under image/png. The restore should
    // remove only the text/plain occurrence.
    Spit(list, Slurp(list) +
                   "[Added Associations]\ntext/plain=gedit.desktop;kalamo.desktop;\n"
                   "image/png=kalamo.desktop;\n");
    editor.RestoreSystemEditor();
    EXPECT_NE(DefaultForText(t.processes), "kalamo.desktop");
    EXPECT_EQ(t.ui.messages().back().box.text, "已成功还原 Notepad.exe 为系统默认文本编辑器。");
    const std::string after = Slurp(list);
    // Kalamo is gone from text/plain, gedit stays, and the image/png association is left as it
    // was.
    EXPECT_EQ(after.find("text/plain=kalamo"), std::string::npos) << after;
    EXPECT_NE(after.find("text/plain=gedit.desktop;\n"), std::string::npos) << after;
    EXPECT_NE(after.find("image/png=kalamo.desktop;\n"), std::string::npos) << after;
}

// The package's entry is used only when it starts this copy: beside the copy's own prefix, or
// in the system's data folders for the installed copy. Otherwise Kalamo writes its own entry.
TEST(DefaultEditor, UsesThePackagesEntryOnlyWhenItStartsThisCopy) {
    // The second case has a package entry only in the system data folders, but a portable copy
    // does not use it. The fourth case runs from opt/k/bin and finds the entry in
    // opt/k/share/applications.
    struct Case {
        const char* name;
        KeepingMode mode;
        const char* runFolder;  // under the test's folder
        const char* entryAt;    // where org.kalamo.Kalamo.desktop lies; null: nowhere
        const char* chosen;
    } cases[] = {
        {"portable, no package", KeepingMode::Portable, "build", nullptr, "kalamo.desktop"},
        {"portable beside a package elsewhere", KeepingMode::Portable, "build", "system",
         "kalamo.desktop"},
        {"installed, entry in the data dirs", KeepingMode::Installed, "usr/bin", "system",
         "org.kalamo.Kalamo.desktop"},
        {"entry beside its prefix", KeepingMode::Portable, "opt/k/bin", "opt/k/share",
         "org.kalamo.Kalamo.desktop"},
        {"installed with no entry", KeepingMode::Installed, "usr/bin", nullptr, "kalamo.desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestKalamo t(c.mode);
        ScopedXdgHome home(t.dir);
        ToolEnvironment env;
        env.dataHome = t.dir.file("data");
        env.configHome = t.dir.file("config");
        // The search must pass a data folder that holds no entry before reaching the one that
        // does.
        env.dataDirs = {t.dir.file("empty"), t.dir.file("system")};
        t.paths.run = t.dir.file(c.runFolder);
        t.paths.exe = t.paths.run + "/kalamo";
        // Real folders on disk, since files is the Linux file system.
        t.files.makeDirectories(t.paths.run);
        t.files.makeDirectories(env.configHome);
        if (c.entryAt) {
            const std::string apps = t.dir.file(std::string(c.entryAt) + "/applications");
            t.files.makeDirectories(apps);
            Spit(apps + "/org.kalamo.Kalamo.desktop",
                 "[Desktop Entry]\nType=Application\nName=Kalamo\nExec=kalamo %f\n"
                 "MimeType=text/plain;\n");
        }
        // Confirms that the mode given to TestKalamo is the one the places code reports, so each
        // case tests the placement it names.
        ASSERT_EQ(t.places.mode(), c.mode);
        DefaultEditor(t.k, env).ReplaceSystemEditor();
        const std::string list = Slurp(env.configHome + "/mimeapps.list");
        EXPECT_NE(list.find(std::string("text/plain=") + c.chosen), std::string::npos) << list;
        // The entry under dataHome must exist exactly when the chosen name is DefaultEditor's own
        // entry name.
        const bool own = std::string(c.chosen) == DefaultEditor::kDesktopFile;
        EXPECT_EQ(t.files.isPlainFile(env.dataHome + "/applications/kalamo.desktop"), own);
        ASSERT_EQ(t.ui.messages().size(), 1u);
        EXPECT_EQ(t.ui.messages()[0].box.text.rfind("已将本程序设置为系统默认文本编辑器。", 0), 0u);
    }
}

}  // namespace
}  // namespace kalamo::test
