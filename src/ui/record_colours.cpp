#include "ui/record_colours.h"

#include "ui/colour_contrast.h"

namespace kalamo {
namespace {

constexpr double kVisible = 3.0;
constexpr Colour kBlue = Rgb(52, 120, 246);
constexpr Colour kOrange = Rgb(230, 81, 0);

// `share` of `a`, the rest of `b`.
Colour Mix(Colour a, Colour b, double share) {
    auto channel = [share](int x, int y) {
        return static_cast<int>(x * share + y * (1.0 - share) + 0.5);
    };
    return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)),
               channel(BlueOf(a), BlueOf(b)));
}

}  // namespace

RecordColours RecordColoursOn(Colour ground) {
    RecordColours c{};
    c.ground = ground;
    c.ink = ReadableInk(ground, Rgb(0, 0, 0));
    // The house blue and orange where they show; on a theme close to them, the ink.
    c.bar = ContrastRatio(kBlue, ground) >= kVisible ? kBlue : c.ink;
    c.goal = ContrastRatio(kOrange, ground) >= kVisible ? kOrange : c.ink;
    const double shares[] = {0.15, 0.4, 0.6, 0.8, 1.0};
    for (std::size_t i = 0; i < c.shades.size(); ++i) c.shades[i] = Mix(c.bar, ground, shares[i]);
    return c;
}

}  // namespace kalamo
