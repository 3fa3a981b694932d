#pragma once

#include <memory>

#include "platform/character_variants.h"

namespace opencc {
class Dict;
}

namespace kalamo {

// OpenCC's character dictionaries (STCharacters, TSCharacters), loaded from `folder` at the
// first use.
// Only the first candidate of an entry counts; phrase tables are never used.
class OpenccCharacterVariants : public CharacterVariants {
  public:
    explicit OpenccCharacterVariants(const std::string& folder = DefaultFolder());
    ~OpenccCharacterVariants() override;

    bool available() const override;
    std::string traditionalOf(const std::string& utf8) const override;
    std::string simplifiedOf(const std::string& utf8) const override;

    static std::string DefaultFolder();

  private:
    void load() const;

    std::string folder_;
    mutable bool loaded_ = false;
    mutable std::shared_ptr<opencc::Dict> toTraditional_;
    mutable std::shared_ptr<opencc::Dict> toSimplified_;
};

}  // namespace kalamo
