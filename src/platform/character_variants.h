#pragma once

#include <string>

namespace kalamo {

// The other written form of one Chinese character, character for character. Characters are
// UTF-8; the answer is empty when the table has no other form.
class CharacterVariants {
  public:
    virtual ~CharacterVariants() = default;
    // False when the tables could not be loaded: nothing would be converted.
    virtual bool available() const = 0;
    virtual std::string traditionalOf(const std::string& utf8) const = 0;
    virtual std::string simplifiedOf(const std::string& utf8) const = 0;
};

}  // namespace kalamo
