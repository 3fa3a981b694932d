#pragma once

#include "appearance/tips_ticker.h"
#include "core/appearance.h"
#include "core/kalamo.h"

namespace kalamo {

// What the window needs of its looks until themes and the picture background land: the
// chosen colour and the opacity. The picture background and its window do nothing yet.
class AppearanceStandIn : public Appearance {
  public:
    explicit AppearanceStandIn(Kalamo& k, TipsTicker* tips = nullptr) : k_(k), tips_(tips) {}

    void ApplyBackgroundColour() override;
    void ApplyTopImage() override {}
    void ApplyTextColour() override {}
    void ApplyThemeStyle() override {}
    void ShowTip() override {
        if (tips_) tips_->ShowTip();
    }
    void SetWindowAlpha(int alpha) override;
    void LoadBackgroundPicture() override {}
    void ApplyEditorBackground() override {}
    void OpenBackgroundWindow() override {}

  private:
    Kalamo& k_;
    TipsTicker* tips_;
};

}  // namespace kalamo
