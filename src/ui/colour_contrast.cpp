#include "ui/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace kalamo {
namespace {

constexpr double kReadable = 4.5;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Colour c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(Colour a, Colour b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableInk(Colour ground, Colour preferred) {
    if (ContrastRatio(ground, preferred) >= kReadable) return preferred;
    const Colour black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    return ContrastRatio(ground, black) >= ContrastRatio(ground, white) ? black : white;
}

}  // namespace kalamo
