#pragma once

#include <memory>

#include "platform/character_variants.h"
#include "platform/linux/shared_library.h"

namespace opencc {
class Dict;
}

namespace kalamo {

// OpenCC's character dictionaries (STCharacters, TSCharacters), loaded from `folder` at the
// first use, with OpenCC itself (`library`): start-up has no use for either.
// Only the first candidate of an entry counts; phrase tables are never used.
class OpenccCharacterVariants : public CharacterVariants {
  public:
    explicit OpenccCharacterVariants(const std::string& folder = DefaultFolder(),
                                     std::string library = DefaultLibrary());
    ~OpenccCharacterVariants() override;

    bool available() const override;
    std::string traditionalOf(const std::string& utf8) const override;
    std::string simplifiedOf(const std::string& utf8) const override;

    static std::string DefaultFolder();
    static std::string DefaultLibrary();
    // Why the tables are not available, for the log.
    std::string lastError() const { return error_; }

  private:
    void load() const;

    std::string folder_;
    mutable SharedLibrary library_;
    mutable std::string error_;
    mutable bool loaded_ = false;
    mutable std::shared_ptr<opencc::Dict> toTraditional_;
    mutable std::shared_ptr<opencc::Dict> toSimplified_;
};

}  // namespace kalamo
