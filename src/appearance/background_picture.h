#pragma once

#include <string>

#include "core/kalamo.h"

namespace kalamo {

// A picture of the user's own behind the main window, the editor showing the piece that lies
// under it, and the window "个性化 v1.2" that chooses it.
class BackgroundPicture {
  public:
    explicit BackgroundPicture(Kalamo& k) : k_(k) {}

    // Reads the stored path and puts the picture on the main window. False when a path is
    // stored but gives no picture (missing, unreadable or not a picture): the window and the
    // editor then show the plain colour.
    bool LoadBackgroundPicture();
    // The main window's current picture onto the editor, cut for its present place.
    void ApplyEditorBackground();
    void OpenBackgroundWindow();

    void OnPlainColourClicked();
    void OnBrowseClicked();
    void OnConfirmClicked();

  private:
    Kalamo& k_;
    std::string windowPicture_;  // the bytes last set as the main window's picture
};

}  // namespace kalamo
