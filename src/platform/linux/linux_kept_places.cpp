/*
 * Decides whether this copy runs installed or portable, and derives from that every folder and
 * file it keeps. mode() judges the run directory once, caching the answer in mode_, and the folder
 * getters branch on installed(). Installed copies keep settings under the XDG config base and data
 * under the XDG data base, each with "/kalamo" appended. Portable copies keep both beside the
 * program. prepare() makes the folders the chosen mode relies on, each private to the user.
 */
#include "platform/linux/linux_kept_places.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace kalamo {
namespace {

// The names with a leading slash are appended straight to a folder that has had its trailing
// slashes removed.
constexpr char kOwnName[] = "/kalamo";
constexpr char kSettingsName[] = "/setting.ini";
constexpr char kGuideName[] = "user-guide.html";

// Drops every trailing slash, so "/home/a//" gives "/home/a" and "/" gives "".
std::string WithoutTrailingSlash(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// The root prefix would make every folder an installed one.
bool Under(const std::string& folder, const std::string& prefix) {
    // Example: prefix "/opt/k/" gives base "/opt/k"; "/opt/k/bin" is under it, but "/opt/kx" is
    // not, because the match needs the slash.
    const std::string base = WithoutTrailingSlash(prefix);
    if (base.empty()) return false;
    return folder == base || folder.starts_with(base + "/");
}

// An XDG base folder counts only when absolute; otherwise the default under home.
std::string XdgBase(const std::string& given, const std::string& home, std::string_view fallback) {
    // Example: a relative XDG_CONFIG_HOME "cfg" is ignored, and home "/home/a/" gives
    // "/home/a/.config".
    if (!given.empty() && given.front() == '/') return WithoutTrailingSlash(given);
    return WithoutTrailingSlash(home) + std::string(fallback);
}

std::string HomeFolder() {
    // An empty HOME counts as unset; a set HOME wins over the password entry.
    if (const char* home = getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    // With neither source, home is empty and the XDG fallbacks become root-level paths such as
    // "/.config".
    return {};
}

std::string Variable(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

// Each missing folder on the way is made for the user alone; existing ones are left as
// they are.
bool MakePrivateFolders(const std::string& path) {
    // The search starts at 1 so the leading slash yields no empty part: "/a/b" makes "/a", then
    // "/a/b". At npos, substr takes the whole path and the loop ends.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // EEXIST also covers a part that exists as a non-folder; the final stat requires the whole
        // path to be a directory.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

PlacesEnvironment LinuxKeptPlaces::SystemEnvironment() {
    PlacesEnvironment env;
    env.installPrefix = KALAMO_INSTALL_PREFIX;
    env.home = HomeFolder();
    env.xdgConfigHome = Variable("XDG_CONFIG_HOME");
    env.xdgDataHome = Variable("XDG_DATA_HOME");
    // Making entries in a folder needs search permission as well as write permission.
    env.canWrite = [](const std::string& folder) {
        return access(folder.c_str(), W_OK | X_OK) == 0;
    };
    return env;
}

KeepingMode LinuxKeptPlaces::mode() const {
    if (!mode_) {
        const std::string run = paths_.runDirectory();
        // Any one reason is enough for installed: the folder is under the prefix, is a standard
        // binary folder, or cannot be written by this user.
        const bool system =
            Under(run, env_.installPrefix) || run == "/usr/bin" || run == "/usr/local/bin";
        // Cached, so a permission change later in the run does not move the files.
        mode_ = system || !env_.canWrite(run) ? KeepingMode::Installed : KeepingMode::Portable;
    }
    return *mode_;
}

std::string LinuxKeptPlaces::configFolder() const {
    return XdgBase(env_.xdgConfigHome, env_.home, "/.config") + kOwnName;
}

std::string LinuxKeptPlaces::userDataFolder() const {
    return XdgBase(env_.xdgDataHome, env_.home, "/.local/share") + kOwnName;
}

std::string LinuxKeptPlaces::settingsFolder() const {
    return installed() ? configFolder() : paths_.runDirectory();
}

std::string LinuxKeptPlaces::settingsFile() const {
    return settingsFolder() + kSettingsName;
}

std::string LinuxKeptPlaces::pointsFile() const {
    // A portable copy looks for this file in the working directory, not the run directory. An
    // installed copy uses the settings file itself.
    return installed() ? settingsFile() : paths_.workingDirectory() + kSettingsName;
}

std::string LinuxKeptPlaces::machineFile() const {
    return configFolder() + "/machine.ini";
}

std::string LinuxKeptPlaces::dataFolder() const {
    return installed() ? userDataFolder() : paths_.runDirectory();
}

// Beside the program as built, or in the documentation folder of the prefix it was
// installed under.
std::string LinuxKeptPlaces::userGuide() const {
    const std::string run = paths_.runDirectory();
    // The first candidate that is a regular file wins; the result is empty when neither is.
    for (const std::string& guide :
         {run + "/" + kGuideName, run + "/../share/doc/kalamo/" + kGuideName}) {
        if (IsFile(guide)) return guide;
    }
    return {};
}

std::string LinuxKeptPlaces::documentsFolder() const {
    return installed() ? WithoutTrailingSlash(env_.home) : paths_.runDirectory();
}

std::string LinuxKeptPlaces::recordingsFolder() const {
    return documentsFolder();
}

// A portable copy keeps only machine.ini in the configuration folder, and never depends
// on it.
bool LinuxKeptPlaces::prepare() {
    // A failure to make the folder is ignored here, and a portable copy always reports success.
    if (!installed()) {
        MakePrivateFolders(configFolder());
        return true;
    }
    const std::string settings = configFolder();
    // Only the settings folder decides the result: it must be made and writable. A failure on the
    // data folder is ignored.
    MakePrivateFolders(userDataFolder());
    return MakePrivateFolders(settings) && env_.canWrite(settings);
}

}  // namespace kalamo
