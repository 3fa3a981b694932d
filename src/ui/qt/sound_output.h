#pragma once

#include "ui/ui_types.h"

namespace kalamo {

// Plays the built-in sounds (the media module's SoundPlayer).
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void play(BuiltInSound sound) = 0;
};

}  // namespace kalamo
