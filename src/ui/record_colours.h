#pragma once

#include <array>

#include "ui/ui_types.h"

namespace kalamo {

// The writing record's colours on a given window ground: text in `ink` reads (4.5:1), and the
// bars, the goal line and the strongest calendar shade stand out (3:1).
struct RecordColours {
    Colour ground, ink, bar, goal;
    // Nothing written, under half the goal, under the goal, the goal, twice the goal.
    std::array<Colour, 5> shades;
};

RecordColours RecordColoursOn(Colour ground);

}  // namespace kalamo
