#pragma once

#include "core/recording_player.h"

namespace kalamo {

// The recorder and the player before they land.
class ToolsStandIn : public RecordingPlayer {
  public:
    void OpenPlayer(const std::string&) override {}
    void StartRecording() {}
};

}  // namespace kalamo
