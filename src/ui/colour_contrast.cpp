/*
 * Computes relative luminance and contrast ratio by the web accessibility formulas, and picks an
 * ink colour that reads on a given ground. Each channel is linearised through a 256-entry table
 * built once, on the first call.
 */
#include "ui/colour_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kalamo {
namespace {

constexpr double kReadable = 4.5;

// Theming asks for thousands of contrasts; a power per channel each time showed at start-up.
double Linear(int channel) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // Standard sRGB linearisation: values up to 0.04045 scale linearly, larger ones follow
            // the 2.4 power; 0 maps to 0 and 255 to 1.
            table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    // Masking to the low byte keeps any int inside the table.
    return linear[static_cast<std::size_t>(channel & 0xFF)];
}

}  // namespace

double RelativeLuminance(Colour c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(Colour a, Colour b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The 0.05 added to both keeps black from dividing by zero: white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableInk(Colour ground, Colour preferred) {
    if (ContrastRatio(ground, preferred) >= kReadable) return preferred;
    const Colour black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    // On a tie black is chosen.
    return ContrastRatio(ground, black) >= ContrastRatio(ground, white) ? black : white;
}

}  // namespace kalamo
