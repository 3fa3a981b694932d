#pragma once

#include "appearance/background_picture.h"
#include "core/appearance.h"
#include "core/kalamo.h"

namespace kalamo {

// What the window needs of its looks until themes land: the chosen colour and the opacity;
// the picture background is the real one.
class AppearanceStandIn : public Appearance {
  public:
    AppearanceStandIn(Kalamo& k, BackgroundPicture& picture) : k_(k), picture_(picture) {}

    void ApplyBackgroundColour() override;
    void ApplyTopImage() override {}
    void ApplyTextColour() override {}
    void ApplyThemeStyle() override {}
    void ShowTip() override {}
    void SetWindowAlpha(int alpha) override;
    void LoadBackgroundPicture() override { picture_.LoadBackgroundPicture(); }
    void ApplyEditorBackground() override { picture_.ApplyEditorBackground(); }
    void OpenBackgroundWindow() override { picture_.OpenBackgroundWindow(); }

  private:
    Kalamo& k_;
    BackgroundPicture& picture_;
};

}  // namespace kalamo
