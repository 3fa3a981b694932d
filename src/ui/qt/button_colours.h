#pragma once

#include "ui/ui_types.h"

class QPushButton;

namespace kalamo {

// A button's fill and text colour per state, drawn through a style sheet so that the hot
// and focused states show their own. A state without a colour follows the normal one (the
// hot fill a shade off it, so the mouse still shows); the frame shows against the fill and
// a disabled text stays readable.
void SetButtonStateColour(QPushButton& button, ButtonState state, bool fill, Colour colour);
Colour ButtonStateColour(const QPushButton& button, ButtonState state, bool fill);

}  // namespace kalamo
