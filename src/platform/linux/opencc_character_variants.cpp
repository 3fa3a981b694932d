/*
 * Converts single characters between simplified and traditional forms through two OpenCC
 * dictionaries. The first call to available, traditionalOf or simplifiedOf runs load(). load()
 * binds OpenCC's factory from the shared library and reads both tables. Because loaded_ is set
 * before any work, a failure is not retried, and error_ keeps its reason. A lookup gives an
 * entry's default candidate, or an empty string when there is no table, no input or no match.
 */
#include "platform/linux/opencc_character_variants.h"

#include <cstdio>
#include <opencc/MarisaDict.hpp>

#include "platform/linux/library_names.h"

namespace kalamo {
namespace {

using NewFromFile = decltype(&opencc::MarisaDict::NewFromFile);

// OpenCC offers a C++ interface only: its one entry point is found by its mangled name, the
// rest is reached through the dictionary's virtual functions.
constexpr const char* kNewFromFile = "_ZN6opencc10MarisaDict11NewFromFileEP8_IO_FILE";

std::shared_ptr<opencc::Dict> Load(NewFromFile newFromFile, const std::string& path) {
    // A missing file gives a null dictionary before OpenCC is called at all.
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return nullptr;
    std::shared_ptr<opencc::Dict> dict;
    try {
        dict = newFromFile(fp);
    } catch (...) {
        dict = nullptr;  // a damaged table converts nothing rather than ending the program
    }
    // The FILE is closed after the factory returns or throws.
    std::fclose(fp);
    return dict;
}

std::string Lookup(const std::shared_ptr<opencc::Dict>& dict, const std::string& utf8) {
    if (!dict || utf8.empty()) return {};
    // The whole input is looked up as one key.
    auto entry = dict->Match(utf8.data(), utf8.size());
    if (entry.IsNull()) return {};
    return entry.Get()->GetDefault();
}

}  // namespace

OpenccCharacterVariants::OpenccCharacterVariants(const std::string& folder, std::string library)
    : folder_(folder), library_(std::move(library)) {}

void OpenccCharacterVariants::load() const {
    if (loaded_) return;
    // Set first, so a missing library or table costs one attempt per object, not one per lookup.
    loaded_ = true;
    NewFromFile newFromFile = nullptr;
    if (!Bind(library_, newFromFile, kNewFromFile)) {
        error_ = library_.reason();
        return;
    }
    toTraditional_ = Load(newFromFile, folder_ + "/STCharacters.ocd2");
    toSimplified_ = Load(newFromFile, folder_ + "/TSCharacters.ocd2");
    // available() needs both tables, but a table that did load still answers its own lookups.
    if (!toTraditional_ || !toSimplified_) error_ = "cannot read the tables in " + folder_;
}

OpenccCharacterVariants::~OpenccCharacterVariants() = default;

std::string OpenccCharacterVariants::DefaultFolder() {
    return KALAMO_OPENCC_DIR;
}

std::string OpenccCharacterVariants::DefaultLibrary() {
    return KALAMO_OPENCC_LIBRARY;
}

bool OpenccCharacterVariants::available() const {
    load();
    return toTraditional_ && toSimplified_;
}

std::string OpenccCharacterVariants::traditionalOf(const std::string& utf8) const {
    load();
    return Lookup(toTraditional_, utf8);
}

std::string OpenccCharacterVariants::simplifiedOf(const std::string& utf8) const {
    load();
    return Lookup(toSimplified_, utf8);
}

}  // namespace kalamo
