#pragma once

#include "appearance/background_picture.h"
#include "appearance/tips_ticker.h"
#include "core/appearance.h"
#include "core/control_layout.h"
#include "core/kalamo.h"

namespace kalamo {

// The window's looks: the background colour, the five themes, the text colours and the top
// pictures chosen on the settings panel with their points gates, and the translucency and
// always-on-top boxes.
class AppearanceController : public Appearance {
  public:
    AppearanceController(Kalamo& k, BackgroundPicture& picture, TipsTicker& tips)
        : k_(k), picture_(picture), tips_(tips) {}

    void ApplyBackgroundColour() override;
    void ApplyThemeStyle() override;
    void ApplyTextColour() override;
    void ApplyTopImage() override;
    void SetWindowAlpha(int alpha) override;
    void ShowTip() override { tips_.ShowTip(); }
    void LoadBackgroundPicture() override { picture_.LoadBackgroundPicture(); }
    void ApplyEditorBackground() override { picture_.ApplyEditorBackground(); }
    void OpenBackgroundWindow() override { picture_.OpenBackgroundWindow(); }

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
    BackgroundPicture& picture_;
    TipsTicker& tips_;
};

}  // namespace kalamo
