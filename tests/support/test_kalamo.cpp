/*
 * Test helpers: whole-file byte reads and writes, permission bits, sorted folder listings, and a
 * temp folder that is removed on destruction. MemoryMachineStore keeps values in two maps and
 * reads missing names as empty or zero. RecordingParts appends a name to calls for each interface
 * method, then forwards to an optional delegate or answers from its own fields. TestKalamo wires
 * these fakes to a real temp folder. Its members are built in declaration order, so dir and home
 * exist before places and the services that use them.
 */
#include "support/test_kalamo.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kalamo::test {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file leaves the stream failed, so the result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Spit(const std::string& path, const std::string& bytes) {
    // Creates or truncates the file through a temporary stream; a failure to open is silent.
    std::ofstream(path, std::ios::binary) << bytes;
}

unsigned ModeOf(const std::string& path) {
    struct stat st {};
    // The result of stat is not checked; because st starts zeroed, a missing path gives mode 0.
    stat(path.c_str(), &st);
    // The mask keeps the permission bits plus setuid, setgid and sticky, and drops the file-type
    // bits.
    return st.st_mode & 07777;
}

void BlockWrites(const std::string& path) {
    // remove deletes a file or an empty folder; a folder of the same name then takes its place.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
}

void UnblockWrites(const std::string& path) {
    std::filesystem::remove(path);
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields entries in unspecified order, so sorting keeps comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
}

TempDir::TempDir() {
    // mkdtemp rewrites the XXXXXX in place inside pattern's buffer, which is why path_ is taken
    // from pattern afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kalamo-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    // A non-fatal failure: construction goes on and path_ keeps the unexpanded template.
    if (!made) ADD_FAILURE() << "cannot make a temp dir";
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
}

std::string MemoryMachineStore::readText(const std::string& n) const {
    auto it = texts.find(n);
    return it == texts.end() ? std::string() : it->second;
}

std::uint32_t MemoryMachineStore::readNumber(const std::string& n) const {
    auto it = numbers.find(n);
    return it == numbers.end() ? 0 : it->second;
}

bool RecordingParts::Run() {
    calls.push_back("runFirstRunWizard");
    // The delegate runs only when wizardCompletes is true; otherwise false is returned without
    // running it.
    if (wizardCompletes && wizardDelegate) return wizardDelegate->Run();
    return wizardCompletes;
}

void RecordingParts::ApplyBackgroundColour() {
    calls.push_back("applyBackgroundColour");
    if (appearanceDelegate) appearanceDelegate->ApplyBackgroundColour();
}

void RecordingParts::ApplyTopImage() {
    calls.push_back("applyTopImage");
    if (appearanceDelegate) appearanceDelegate->ApplyTopImage();
}

void RecordingParts::ApplyTextColour() {
    calls.push_back("applyTextColour");
    if (appearanceDelegate) appearanceDelegate->ApplyTextColour();
}

void RecordingParts::ApplyThemeStyle() {
    calls.push_back("applyThemeStyle");
    if (appearanceDelegate) appearanceDelegate->ApplyThemeStyle();
}

void RecordingParts::SetWindowAlpha(int alpha) {
    calls.push_back("setWindowAlpha " + std::to_string(alpha));
    if (appearanceDelegate) appearanceDelegate->SetWindowAlpha(alpha);
}

void RecordingParts::LoadBackgroundPicture() {
    calls.push_back("loadBackgroundPicture");
    if (appearanceDelegate) appearanceDelegate->LoadBackgroundPicture();
}

void RecordingParts::ApplyEditorBackground() {
    calls.push_back("applyEditorBackground");
    if (appearanceDelegate) appearanceDelegate->ApplyEditorBackground();
}

void RecordingParts::OpenBackgroundWindow() {
    calls.push_back("openBackgroundWindow");
    if (appearanceDelegate) appearanceDelegate->OpenBackgroundWindow();
}

void RecordingParts::ApplyAndSaveSettings() {
    calls.push_back("applyAndSaveSettings");
    if (panelDelegate) panelDelegate->ApplyAndSaveSettings();
}

void RecordingParts::open() {
    calls.push_back("openStatisticsWindow");
    if (statisticsDelegate) statisticsDelegate->open();
}

void RecordingParts::setShown(bool shown) {
    calls.push_back(shown ? "showStatisticsWindow" : "hideStatisticsWindow");
    if (statisticsDelegate) statisticsDelegate->setShown(shown);
}

bool RecordingParts::askPassword() {
    calls.push_back("askDocumentPassword");
    // The chosen password reaches the program only when one is given and kalamo is set, which
    // TestKalamo's constructor does.
    if (passwordGiven && kalamo) kalamo->writing.documentPassword = passwordToSet;
    return passwordGiven;
}

// A visible stand-in for the document cipher: reversible and never the identity.
std::string RecordingParts::encipher(const std::string& text, const std::string& password) {
    calls.push_back("encipherDocument");
    std::string out = text;
    // XOR with a fixed byte undoes itself. For example, encipher("ab", "pw") gives "[pw]" followed
    // by two altered bytes, and decipher with "pw" strips "[pw]" and XORs them back to "ab".
    for (char& c : out) c = static_cast<char>(c ^ 0x5A);
    return "[" + password + "]" + out;
}

std::string RecordingParts::decipher(const std::string& bytes, const std::string& password) {
    calls.push_back("decipherDocument");
    std::string prefix = "[" + password + "]";
    // rfind at position 0 is a starts-with test. With a wrong password this returns a fixed
    // marker, not empty text, so a test can see the mismatch.
    if (bytes.rfind(prefix, 0) != 0) return "garbled";
    std::string out = bytes.substr(prefix.size());
    for (char& c : out) c = static_cast<char>(c ^ 0x5A);
    return out;
}

bool RecordingParts::called(const std::string& name) const {
    // Matches whole entries, so a setWindowAlpha call must be looked up with its number, as in
    // "setWindowAlpha 200".
    for (const auto& c : calls)
        if (c == name) return true;
    return false;
}

PlacesEnvironment TestEnvironment(const std::string& home, const std::string& writable) {
    PlacesEnvironment env;
    env.home = home;
    env.canWrite = [writable](const std::string& folder) {
        // Appending "/" stops a sibling such as "/home/ab" from matching a writable "/home/a".
        return writable.empty() || folder == writable || folder.starts_with(writable + "/");
    };
    return env;
}

// dir is declared before home, so dir.file is usable here; places is built after home and receives
// it.
TestKalamo::TestKalamo(KeepingMode mode, std::string homeFolder)
    : home(homeFolder.empty() ? dir.file("home") : std::move(homeFolder)),
      places(paths, TestEnvironment(home, mode == KeepingMode::Installed ? home : "")) {
    paths.run = dir.path();
    paths.work = dir.path();
    paths.exe = dir.file("kalamo");
    // Lets askPassword write the password into this test's program.
    parts.kalamo = &k;
    ui.setEventSink(nullptr);
}

}  // namespace kalamo::test
