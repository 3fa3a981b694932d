/*
 * Reads and writes the run settings file and the working points file through IniFile; each write
 * is made while holding a lock on the file's folder. Between beginBatch and endBatch, writes queue
 * in pending_ and are mirrored in pendingText_, with a "1" per key in pendingKeys_, so readSetting
 * already sees them. The outermost endBatch, or setIniAttributes, then writes the queue in one go.
 * Before each write the settings file's read-only mark is cleared, and afterwards its cache entry
 * is forgotten.
 */
#include "core/settings_store.h"

#include <optional>

#include "base/ini_text.h"
#include "base/number_text.h"
#include "base/path_text.h"
#include "platform/ini_file.h"

namespace kalamo {
namespace {

constexpr char kPointsSection[] = "运行情况";
constexpr char kPointsKey[] = "运行";
constexpr char kInstallFolderName[] = "dizhi";
constexpr char kPointsMirrorName[] = "fen";

}  // namespace

SettingsStore::SettingsStore(const KeptPlaces& places, MachineStore& machine, FileSystem& files)
    : places_(places), machine_(machine), files_(files) {}

std::string SettingsStore::runIniPath() const {
    return places_.settingsFile();
}

std::string SettingsStore::workingIniPath() const {
    return places_.pointsFile();
}

std::string SettingsStore::readSetting(const std::string& section, const std::string& key) const {
    // Lookup gives "" both for a missing key and for an empty value. The "1" mark tells a batched
    // empty value apart from a key not in the batch.
    if (IniText::Lookup(pendingKeys_, section, key) == "1")
        return IniText::Lookup(pendingText_, section, key);
    return IniFile(files_, runIniPath(), iniCache_).read(section, key);
}

bool SettingsStore::writeSetting(const std::string& section, const std::string& key,
                                 const std::string& value) {
    if (batchDepth_ > 0) {
        // If Update cannot write the names, the call fails and nothing is queued.
        std::optional<std::string> text = IniText::Update(pendingText_, section, key, value);
        if (!text) return false;
        pendingText_ = std::move(*text);
        pendingKeys_ = IniText::Update(pendingKeys_, section, key, "1").value_or(pendingKeys_);
        pending_.push_back({section, key, value});
        return true;
    }
    return writeLocked(runIniPath(), [&] { return writeSettingHoldingLock(section, key, value); });
}

void SettingsStore::beginBatch() {
    ++batchDepth_;
}

bool SettingsStore::endBatch() {
    // Only the outermost end writes: begin, begin, write, end only lowers the depth to 1, and the
    // next end writes. An end with no open batch, or a batch that wrote nothing, changes nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || pending_.empty()) return true;
    return writeLocked(runIniPath(), [&] { return writeChangesHoldingLock({}); });
}

bool SettingsStore::writeSettingHoldingLock(const std::string& section, const std::string& key,
                                            const std::string& value) {
    return writeChangesHoldingLock({{section, key, value}});
}

// The kept keys go first, so a later write of the same key wins as it would have unbatched.
bool SettingsStore::writeChangesHoldingLock(std::vector<IniFile::Change> changes) {
    changes.insert(changes.begin(), pending_.begin(), pending_.end());
    // The queue and its mirrors are emptied here, so readSetting goes back to the file.
    pending_.clear();
    pendingText_.clear();
    pendingKeys_.clear();
    if (changes.empty()) return true;
    giveBackWrite(runIniPath());
    const bool written = IniFile(files_, runIniPath()).writeAllHoldingLock(changes);
    // The cache is keyed by the cleaned path, as the profile service takes it, so the next read
    // goes to the file.
    iniCache_.forget(IniText::CleanPath(runIniPath()));
    return written;
}

int SettingsStore::readSettingInt(const std::string& section, const std::string& key) const {
    return ReadInteger(readSetting(section, key));
}

Colour SettingsStore::readSettingColour(const std::string& section, const std::string& key) const {
    // Only the low 24 bits are kept: a stored -1 gives 0xFFFFFF.
    return static_cast<Colour>(readSettingInt(section, key)) & 0xFFFFFFu;
}

// The enciphered points may hold any byte; the escape keeps them whole on one line.
std::string SettingsStore::readPointsText() const {
    return IniText::UnescapeValue(
        IniFile(files_, workingIniPath(), iniCache_).readVerbatim(kPointsSection, kPointsKey));
}

bool SettingsStore::writePointsText(const std::string& value) {
    return writeLocked(workingIniPath(), [&] { return writePointsTextHoldingLock(value); });
}

bool SettingsStore::writePointsTextHoldingLock(const std::string& value) {
    giveBackWrite(workingIniPath());
    const bool written =
        IniFile(files_, workingIniPath())
            .writeHoldingLock(kPointsSection, kPointsKey, IniText::EscapeValue(value));
    iniCache_.forget(IniText::CleanPath(workingIniPath()));
    return written;
}

bool SettingsStore::writeLocked(const std::string& path, const std::function<bool()>& write) {
    bool written = false;
    // written stays false if the lock never runs the write.
    files_.withFolderLock(ParentOf(path), [&] { written = write(); });
    return written;
}

// Only the file our own shut-down marks: a read-only setting.ini elsewhere in a working
// directory is someone else's choice.
void SettingsStore::giveBackWrite(const std::string& path) {
    if (path == runIniPath()) files_.setReadOnly(path, false);
}

std::string SettingsStore::readRegistryText() const {
    return machine_.readText(kInstallFolderName);
}

void SettingsStore::writeRegistryText(const std::string& value) {
    machine_.writeText(kInstallFolderName, value);
}

std::uint32_t SettingsStore::readRegistryNumber() const {
    return machine_.readNumber(kPointsMirrorName);
}

void SettingsStore::writeRegistryNumber(std::uint32_t value) {
    machine_.writeNumber(kPointsMirrorName, value);
}

// Keys kept by an open batch go first: written after the read-only mark, they would take it
// away again.
void SettingsStore::setIniAttributes(bool readOnly) {
    const std::string path = runIniPath();
    // Clearing the mark leaves an open batch queued; only setting it writes the queue first.
    files_.withFolderLock(ParentOf(path), [&] {
        if (readOnly) writeChangesHoldingLock({});
        files_.setReadOnly(path, readOnly);
    });
}

}  // namespace kalamo
