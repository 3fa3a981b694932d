#pragma once

#include "core/appearance.h"
#include "core/kalamo.h"

namespace kalamo {

// What the window needs of its looks until themes and the picture background land: the
// chosen colour and the opacity. The picture background and its window do nothing yet.
class AppearanceStandIn : public Appearance {
  public:
    explicit AppearanceStandIn(Kalamo& k) : k_(k) {}

    void ApplyBackgroundColour() override;
    void ApplyTopImage() override {}
    void ApplyTextColour() override {}
    void ApplyThemeStyle() override {}
    void ShowTip() override {}
    void SetWindowAlpha(int alpha) override;
    void LoadBackgroundPicture() override {}
    void ApplyEditorBackground() override {}
    void OpenBackgroundWindow() override {}

  private:
    Kalamo& k_;
};

}  // namespace kalamo
