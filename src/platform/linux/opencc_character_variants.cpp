#include "platform/linux/opencc_character_variants.h"

#include <cstdio>
#include <opencc/MarisaDict.hpp>

namespace kalamo {
namespace {

std::shared_ptr<opencc::Dict> Load(const std::string& path) {
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    if (!fp) return nullptr;
    std::shared_ptr<opencc::Dict> dict;
    try {
        dict = opencc::MarisaDict::NewFromFile(fp);
    } catch (...) {
        dict = nullptr;  // a damaged table converts nothing rather than ending the program
    }
    std::fclose(fp);
    return dict;
}

std::string Lookup(const std::shared_ptr<opencc::Dict>& dict, const std::string& utf8) {
    if (!dict || utf8.empty()) return {};
    auto entry = dict->Match(utf8.data(), utf8.size());
    if (entry.IsNull()) return {};
    return entry.Get()->GetDefault();
}

}  // namespace

OpenccCharacterVariants::OpenccCharacterVariants(const std::string& folder) : folder_(folder) {}

void OpenccCharacterVariants::load() const {
    if (loaded_) return;
    loaded_ = true;
    toTraditional_ = Load(folder_ + "/STCharacters.ocd2");
    toSimplified_ = Load(folder_ + "/TSCharacters.ocd2");
}

OpenccCharacterVariants::~OpenccCharacterVariants() = default;

std::string OpenccCharacterVariants::DefaultFolder() {
    return KALAMO_OPENCC_DIR;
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
