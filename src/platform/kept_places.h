#pragma once

#include <string>

namespace kalamo {

// A copy in a folder its user can write keeps everything beside itself, as an unpacked or
// self-built copy always has. A copy installed for the system keeps its files in the user's
// configuration and data folders.
enum class KeepingMode { Portable, Installed };

// Where each file Kalamo keeps lives. Nothing else builds these paths. Paths are native
// (UTF-8) bytes without a trailing "/".
class KeptPlaces {
  public:
    virtual ~KeptPlaces() = default;
    virtual KeepingMode mode() const = 0;
    // The folder holding setting.ini: what the machine store remembers as the installed
    // location, so an upgrade of an installed copy is not a move.
    virtual std::string settingsFolder() const = 0;
    virtual std::string settingsFile() const = 0;
    // The setting.ini holding the points; asked at the moment of use, since a portable copy
    // keeps them in the working directory, which may change during a run.
    virtual std::string pointsFile() const = 0;
    virtual std::string machineFile() const = 0;
    // Backups, custom tips, the top picture and any later record of the writing.
    virtual std::string dataFolder() const = 0;
    // The user guide that came with the program; "" when none is there.
    virtual std::string userGuide() const = 0;
    // Where the file dialogs for documents and for recordings start.
    virtual std::string documentsFolder() const = 0;
    virtual std::string recordingsFolder() const = 0;
    // Makes the settings and data folders (private to the user) where they are missing;
    // false when the settings cannot be kept there.
    virtual bool prepare() = 0;
};

}  // namespace kalamo
