#pragma once

#include "ui/layouts/window_layout.h"

namespace kalamo {

// The window "个性化 v1.2" that chooses the picture behind the main window and its editor.
extern const char kBackgroundWindow[];
const WindowSpec& BackgroundWindowLayout();

}  // namespace kalamo
