/*
 * Reads and writes per-machine values in one INI file under a fixed section. Each call builds a
 * new IniFile over files_ and the path. Text values pass through IniText escaping; numbers are
 * stored as plain decimal.
 */
#include "platform/linux/machine_ini_store.h"

#include <charconv>

#include "base/ini_text.h"
#include "base/path_text.h"
#include "platform/ini_file.h"

namespace kalamo {
namespace {

constexpr char kSection[] = "kalamo";

}  // namespace

std::string MachineIniStore::readText(const std::string& name) const {
    // Unescaping here mirrors the EscapeValue in writeText; numbers never go through either.
    return IniText::UnescapeValue(IniFile(files_, path_).read(kSection, name));
}

void MachineIniStore::writeText(const std::string& name, const std::string& value) {
    write(name, IniText::EscapeValue(value));
}

std::uint32_t MachineIniStore::readNumber(const std::string& name) const {
    std::string text = IniFile(files_, path_).read(kSection, name);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12x", "-1" and "4294967296" all give 0 rather than a
    // partial or wrapped value.
    return error == std::errc() && stop == end ? value : 0;
}

void MachineIniStore::writeNumber(const std::string& name, std::uint32_t value) {
    write(name, std::to_string(value));
}

std::string MachineIniStore::lockedFolder() const {
    return ParentOf(path_);
}

void MachineIniStore::write(const std::string& name, const std::string& stored) {
    // The parent folder is made first so the first write on a new machine has somewhere to go. Its
    // result is not checked.
    files_.makeDirectories(ParentOf(path_));
    IniFile(files_, path_).write(kSection, name, stored);
}

}  // namespace kalamo
