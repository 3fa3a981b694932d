#pragma once

#include <QColor>
#include <QPalette>

namespace kalamo {

// Contrast as the web's accessibility guidelines measure it: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// `share` of a, the rest of b.
QColor Mix(const QColor& a, const QColor& b, double share);
// The ink of a disabled control: dimmed toward the ground only as far as it stays readable
// (4.5:1); an ink that is not readable there to begin with stays as it is.
QColor DimmedInk(const QColor& ink, const QColor& ground);
// A line, a frame or a scroll bar handle that shows against the ground (3:1).
QColor EdgeOn(const QColor& ground);
// Gives the disabled texts of the palette their dimmed inks on the palette's own grounds.
void RefreshDisabledInks(QPalette& palette);

}  // namespace kalamo
