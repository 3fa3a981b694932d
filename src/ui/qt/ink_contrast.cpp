#include "ui/qt/ink_contrast.h"

#include <algorithm>
#include <cmath>

namespace kalamo {
namespace {

constexpr double kReadable = 4.5;
constexpr double kVisible = 3.0;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& a, const QColor& b, double share) {
    auto mix = [share](float x, float y) {
        return static_cast<float>(x * share + y * (1 - share));
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()));
}

QColor DimmedInk(const QColor& ink, const QColor& ground) {
    for (double share = 0.6; share < 1.0; share += 0.05) {
        const QColor dimmed = Mix(ink, ground, share);
        if (ContrastRatio(dimmed, ground) >= kReadable) return dimmed;
    }
    return ink;
}

QColor EdgeOn(const QColor& ground) {
    const QColor target = Luminance(ground) < 0.2 ? QColor(Qt::white) : QColor(Qt::black);
    for (double share = 0.25; share <= 1.0; share += 0.05) {
        const QColor edge = Mix(target, ground, share);
        if (ContrastRatio(edge, ground) >= kVisible) return edge;
    }
    return target;
}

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
