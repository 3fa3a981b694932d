#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/ini_text_cache.h"
#include "platform/kept_places.h"
#include "platform/machine_store.h"
#include "ui/ui_types.h"

namespace kalamo {

// setting.ini and the setting.ini holding the points, where the kept places say, and the two
// per-machine values. Every read goes to the file at the moment of the call; every write
// replaces one key. A failed read gives ""; a write says whether it reached the file.
//
// Every copy that ends marks its setting.ini read-only, also while another copy on the same
// folder still runs: each write gives the file its write permission back first, under the
// same lock as the write, so the mark and the write never interleave.
class SettingsStore {
  public:
    SettingsStore(const KeptPlaces& places, MachineStore& machine, FileSystem& files);

    std::string readSetting(const std::string& section, const std::string& key) const;
    bool writeSetting(const std::string& section, const std::string& key, const std::string& value);
    // Between these, writeSetting keeps its keys (reads see them) and says true; the
    // outermost end writes them all, in order, in one locked read-modify-write of the file.
    // A writeSettingHoldingLock in between writes the kept keys first.
    void beginBatch();
    bool endBatch();
    // The same write for a caller already holding the lock of the file's folder.
    bool writeSettingHoldingLock(const std::string& section, const std::string& key,
                                 const std::string& value);
    int readSettingInt(const std::string& section, const std::string& key) const;
    // An integer R + 256 G + 65536 B; bits above the 24 colour bits are dropped.
    Colour readSettingColour(const std::string& section, const std::string& key) const;

    // 运行情况 / 运行 in the points' setting.ini; any bytes come back whole.
    std::string readPointsText() const;
    bool writePointsText(const std::string& value);
    bool writePointsTextHoldingLock(const std::string& value);

    std::string readRegistryText() const;  // dizhi
    void writeRegistryText(const std::string& value);
    std::uint32_t readRegistryNumber() const;  // fen
    void writeRegistryNumber(std::uint32_t value);
    // The folder a write of the machine values locks ("" when none).
    std::string registryLockFolder() const { return machine_.lockedFolder(); }

    // Hidden and system have no counterpart here; read-only clears the write bits, after
    // writing the keys an open batch keeps.
    void setIniAttributes(bool readOnly);

    std::string runIniPath() const;
    std::string workingIniPath() const;

  private:
    bool writeLocked(const std::string& path, const std::function<bool()>& write);
    bool writeChangesHoldingLock(std::vector<IniFile::Change> changes);
    void giveBackWrite(const std::string& path);

    const KeptPlaces& places_;
    MachineStore& machine_;
    FileSystem& files_;
    // setting.ini read once while it stays the same file: start-up reads many keys of it.
    mutable IniTextCache iniCache_;
    int batchDepth_ = 0;
    std::vector<IniFile::Change> pending_;
    // The kept keys as setting.ini text, and the same keys each set to "1", so that a read
    // matches names as the file does and tells a key kept as "" from one not kept.
    std::string pendingText_;
    std::string pendingKeys_;
};

}  // namespace kalamo
