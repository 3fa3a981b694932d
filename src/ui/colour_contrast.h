#pragma once

#include "ui/ui_types.h"

namespace kalamo {

// 0 (black) to 1 (white), as the web's accessibility guidelines weigh the channels.
double RelativeLuminance(Colour c);
// Contrast as the web's accessibility guidelines measure it: 1 to 21.
double ContrastRatio(Colour a, Colour b);
// `preferred` when text in it reads on `ground` (4.5:1), else black or white, whichever
// reads better.
Colour ReadableInk(Colour ground, Colour preferred);

}  // namespace kalamo
