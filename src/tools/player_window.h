#pragma once

#include <string>

#include "core/kalamo.h"
#include "core/recording_player.h"

namespace kalamo {

// The window "录音播放器 v2.0": open, play/pause (resuming where it paused) and stop.
class PlayerWindow : public RecordingPlayer {
  public:
    enum class State { None, Playing, Paused };

    explicit PlayerWindow(Kalamo& k) : k_(k) {}

    // Opens the window and plays `path`; an empty path asks for a file first.
    void OpenPlayer(const std::string& path) override;
    void OnOpenClicked();
    void OnPlayPauseClicked();
    void OnStopClicked();
    // Closing the window ends the sound.
    void OnClosing();

    State state() const { return state_; }

  private:
    void play(const std::string& path);

    Kalamo& k_;
    State state_ = State::None;
};

}  // namespace kalamo
