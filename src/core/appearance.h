#pragma once

namespace kalamo {

// The window's looks as other parts of the program ask for them.
class Appearance {
  public:
    virtual ~Appearance() = default;
    // The colour chosen in the settings panel onto the window, the editor and the panel.
    virtual void ApplyBackgroundColour() = 0;
    // The top picture chosen in the panel, or the custom one.
    virtual void ApplyTopImage() = 0;
    // The text colour chosen in the panel onto the editor and the labels.
    virtual void ApplyTextColour() = 0;
    // The theme chosen in the panel onto every control it styles.
    virtual void ApplyThemeStyle() = 0;
    // One tip in the ticker at once.
    virtual void ShowTip() = 0;
    // 255 is opaque.
    virtual void SetWindowAlpha(int alpha) = 0;
    virtual void LoadBackgroundPicture() = 0;
    // Repaints the editor's picture background after its text or size changed.
    virtual void ApplyEditorBackground() = 0;
    // "个性背景" in the application centre.
    virtual void OpenBackgroundWindow() = 0;
};

}  // namespace kalamo
