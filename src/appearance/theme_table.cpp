/*
 * Defines the tables the appearance controller reads directly by list index: five themes, eight
 * top pictures and seven text-colour gates, each with the points needed and the message shown
 * below them. Entry order follows the panel's lists, and the sizes are the header's counts.
 */
#include "appearance/theme_table.h"

namespace kalamo {

namespace {
// Splits 0xRRGGBB into channels: 0x05BA49 gives Rgb(5, 186, 73).
constexpr Colour Hex(unsigned rgb) {
    return Rgb(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
               static_cast<int>(rgb & 0xFF));
}
const char* const kNeeds0 = "失败！本功能需要0积分";
const char* const kNeeds1000 = "失败！本功能需要1000积分";
}  // namespace

// Fields run points, picker background, title fill and text, start fill and hot; entry 0 is what a
// refused choice resets to.
const Theme kThemes[kThemeCount] = {
    {0, Hex(0x000000), Hex(0xECECEC), Hex(0x000000), Hex(0x0060C0), Hex(0x0088FF), kNeeds0},
    {1000, Hex(0x05BA49), Hex(0x44FB89), Hex(0x000000), Hex(0x038534), Hex(0x44FB89), kNeeds1000},
    {0, Hex(0xFF0000), Hex(0xFF5155), Hex(0xFFFFFF), Hex(0xFF8000), Hex(0xFF8000), kNeeds0},
    {1000, Hex(0xFAC205), Hex(0xDDF316), Hex(0x000000), Hex(0xC69A04), Hex(0xFBD551), kNeeds1000},
    {1000, Hex(0x57ABFF), Hex(0x9BCDFF), Hex(0x000000), Hex(0x2693FF), Hex(0x0076EC), kNeeds1000},
};

// Entry 0 is never gated, since index 0 just hides the box; entry 7 is kCustomTopPicture.
const TopPicture kTopPictures[kTopPictureCount] = {
    {0, BuiltInPicture::None, 0, 0, nullptr},
    {0, BuiltInPicture::TopSkyGap, Hex(0x000000), 0, "失败！本功能需要0积分"},
    {0, BuiltInPicture::TopBlueStorm, Hex(0x000000), 0, "失败！本功能需要0积分"},
    {150, BuiltInPicture::TopYellowThree, Hex(0xFFFFFF), 1, "失败！本功能需要150积分"},
    {300, BuiltInPicture::TopMoon, Hex(0x0D4C9C), 0, "失败！本功能需要300积分"},
    {500, BuiltInPicture::TopForest, Hex(0x353F1E), 0, "失败！本功能需500积分"},
    {0, BuiltInPicture::TopWin10, Hex(0xFFFFFF), 1, "失败！本功能需0积分"},
    {500, BuiltInPicture::Custom, 0, 0, "失败！本功能需500积分"},
};

const TextColourGate kTextColourGates[kTextColourCount] = {
    {0, nullptr},
    {0, nullptr},
    {500, "积分不足，需要达到500积分才能使用"},
    {500, "积分不足，需要达到500积分才能使用"},
    {500, "积分不足，需要达到500积分才能使用"},
    {500, "积分不足，需要达到500积分才能使用"},
    {0, "积分不足，需要达到0积分才能使用"},
};

}  // namespace kalamo
