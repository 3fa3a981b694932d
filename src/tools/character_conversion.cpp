/*
 * Converts GBK text between simplified and traditional forms, one two-byte character at a time, by
 * looking each character up in the variants table through UTF-8. A character whose other form is
 * not again a single two-byte GBK character is left as it is. Each call caches its lookups, so a
 * repeated character is looked up once.
 */
#include "tools/character_conversion.h"

#include <unordered_map>

#include "base/gbk.h"

namespace kalamo {
namespace {

std::string OtherForm(const std::string& pair, ScriptForm to, const CharacterVariants& table) {
    const std::string utf8 = GbkToUtf8(pair);
    const std::string other =
        to == ScriptForm::Traditional ? table.traditionalOf(utf8) : table.simplifiedOf(utf8);
    if (other.empty() || other == utf8) return pair;
    const std::string back = Utf8ToGbk(other);
    // The result must convert back to exactly one two-byte character with the same UTF-8; anything
    // else keeps the original pair, so the length stays two.
    if (back.size() != 2 || GbkCharLength(back, 0) != 2 || GbkToUtf8(back) != other) return pair;
    return back;
}

}  // namespace

std::string ConvertCharacters(std::string_view gbk, ScriptForm to, const CharacterVariants& table) {
    std::string out(gbk);
    std::unordered_map<std::string, std::string> seen;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const GbkUnit unit = GbkUnitAt(gbk, pos);
        if (unit.kind == GbkUnit::Kind::Character && unit.bytes == 2) {
            const std::string pair(gbk.substr(pos, 2));
            auto found = seen.find(pair);
            if (found == seen.end()) found = seen.emplace(pair, OtherForm(pair, to, table)).first;
            // A two-byte replacement keeps every later position in out the same as in gbk.
            out.replace(pos, 2, found->second);
        }
        pos += unit.bytes;
    }
    return out;
}

}  // namespace kalamo
