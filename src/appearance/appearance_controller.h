#pragma once

#include "core/appearance.h"
#include "core/control_layout.h"
#include "core/kalamo.h"

namespace kalamo {

// The window's looks: the background colour, the five themes, the text colours and the top
// pictures chosen on the settings panel with their points gates, and the translucency and
// always-on-top boxes.
class AppearanceController : public Appearance {
  public:
    explicit AppearanceController(Kalamo& k) : k_(k) {}

    void ApplyBackgroundColour() override;
    void ApplyThemeStyle() override;
    void ApplyTextColour() override;
    void ApplyTopImage() override;
    void SetWindowAlpha(int alpha) override;
    // wired at integration
    void ShowTip() override {}
    // wired at integration
    void LoadBackgroundPicture() override {}
    // wired at integration
    void ApplyEditorBackground() override {}
    // wired at integration
    void OpenBackgroundWindow() override {}

    // The panel's choices, each applied at once.
    void OnColourChanged();
    void OnThemeChosen();
    void OnTopPictureChosen();
    void OnTextColourChosen();
    // "软件透明": applied and stored at once, then the window is laid out again.
    void OnTranslucencyClicked(ControlLayout& layout);
    void OnAlwaysOnTopClicked();

  private:
    bool gateTopPicture(int entry);
    void showCustomTopPicture();

    Kalamo& k_;
};

}  // namespace kalamo
