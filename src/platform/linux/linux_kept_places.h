#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/kept_places.h"
#include "platform/process_paths.h"

namespace kalamo {

// What decides where a copy keeps its files, read once from the system.
struct PlacesEnvironment {
    std::string installPrefix;  // the prefix the build installs under
    std::string home;
    std::string xdgConfigHome;  // "" when unset
    std::string xdgDataHome;
    // Whether this user may make and replace files in a folder.
    std::function<bool(const std::string&)> canWrite;
};

// A copy is installed when its folder is not the user's to write, or lies under the install
// prefix, or is /usr/bin or /usr/local/bin: files there belong to the package manager or
// the administrator, whoever may write them.
class LinuxKeptPlaces : public KeptPlaces {
  public:
    LinuxKeptPlaces(const ProcessPaths& paths, PlacesEnvironment environment)
        : paths_(paths), env_(std::move(environment)) {}

    // $HOME (else the account's home), the XDG variables and write permission as they are.
    static PlacesEnvironment SystemEnvironment();

    // Decided at the first question and kept for the run.
    KeepingMode mode() const override;
    std::string settingsFolder() const override;
    std::string settingsFile() const override;
    std::string pointsFile() const override;
    std::string machineFile() const override;
    std::string dataFolder() const override;
    std::string userGuide() const override;
    std::string documentsFolder() const override;
    std::string recordingsFolder() const override;
    bool prepare() override;

  private:
    bool installed() const { return mode() == KeepingMode::Installed; }
    std::string configFolder() const;
    std::string userDataFolder() const;

    const ProcessPaths& paths_;
    PlacesEnvironment env_;
    mutable std::optional<KeepingMode> mode_;
};

}  // namespace kalamo
