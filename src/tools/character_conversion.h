#pragma once

#include <string>
#include <string_view>

#include "platform/character_variants.h"

namespace kalamo {

enum class ScriptForm { Simplified, Traditional };

// Each two-byte GBK character becomes its other form when that is again one two-byte GBK
// character; everything else (ASCII, line breaks, stray bytes, characters whose other form
// lies outside GBK) stays as it is. The byte length never changes.
std::string ConvertCharacters(std::string_view gbk, ScriptForm to, const CharacterVariants& table);

}  // namespace kalamo
