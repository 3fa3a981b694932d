#pragma once

#include <string>

#include "base/local_time.h"
#include "core/kalamo.h"

namespace kalamo {

// The record button "录音按钮" and the menu item "开始录音": a recording runs from the start
// until the button is pressed again, and is then offered for saving as a WAV file.
class VoiceRecorder {
  public:
    explicit VoiceRecorder(Kalamo& k) : k_(k) {}

    void OnRecordButtonPressed();
    void StartRecording();
    bool recording() const { return recording_; }

    // "2016年1月31日by：Kalamo录音" for 31 January 2016.
    static std::string DefaultName(const LocalDateTime& day);

  private:
    void stopAndSave();

    Kalamo& k_;
    bool recording_ = false;
};

}  // namespace kalamo
