#pragma once

#include "core/kalamo.h"
#include "platform/character_variants.h"

namespace kalamo {

// The window "繁简转换工具v1.0": converts the editor's whole text, refused while writing is off.
class ConversionWindow {
  public:
    ConversionWindow(Kalamo& k, const CharacterVariants& table) : k_(k), table_(table) {}

    void Open();
    void OnToSimplifiedClicked();
    void OnToTraditionalClicked();

  private:
    void convert(bool toTraditional);

    Kalamo& k_;
    const CharacterVariants& table_;
};

}  // namespace kalamo
