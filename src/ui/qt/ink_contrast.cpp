/*
 * Blends colours and searches blends of an ink or edge with its ground for the first one that
 * meets a contrast threshold, then applies this to a palette's disabled text roles.
 */
#include "ui/qt/ink_contrast.h"

#include "ui/colour_contrast.h"

namespace kalamo {
namespace {

constexpr double kReadable = 4.5;
constexpr double kVisible = 3.0;

Colour ToColour(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    return ContrastRatio(ToColour(a), ToColour(b));
}

QColor Mix(const QColor& a, const QColor& b, double share) {
    auto mix = [share](float x, float y) {
        return static_cast<float>(x * share + y * (1 - share));
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()));
}

QColor DimmedInk(const QColor& ink, const QColor& ground) {
    // Steps from 60% ink toward full ink, 5% at a time, so the first blend reaching 4.5:1 is the
    // most dimmed readable one.
    for (double share = 0.6; share < 1.0; share += 0.05) {
        const QColor dimmed = Mix(ink, ground, share);
        if (ContrastRatio(dimmed, ground) >= kReadable) return dimmed;
    }
    return ink;
}

// Blends toward white on dark grounds (luminance below 0.2), else toward black, from 25% upward,
// stopping at the first blend reaching 3:1.
QColor EdgeOn(const QColor& ground) {
    const QColor target =
        RelativeLuminance(ToColour(ground)) < 0.2 ? QColor(Qt::white) : QColor(Qt::black);
    for (double share = 0.25; share <= 1.0; share += 0.05) {
        const QColor edge = Mix(target, ground, share);
        if (ContrastRatio(edge, ground) >= kVisible) return edge;
    }
    return target;
}

// Each disabled text role is dimmed from its active ink against the disabled colour of its own
// ground role.
void RefreshDisabledInks(QPalette& palette) {
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button}};
    for (const auto& [ink, ground] : pairs) {
        const QColor g = palette.color(QPalette::Disabled, ground);
        palette.setColor(QPalette::Disabled, ink,
                         DimmedInk(palette.color(QPalette::Active, ink), g));
    }
}

}  // namespace kalamo
