#pragma once

#include <QString>

#include "ui/ui_types.h"

namespace kalamo {

// The recorder and the player of WAV files (the media module's AudioDeck).
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    virtual bool startRecording() = 0;
    virtual void stopRecording() = 0;
    virtual bool hasCapture() const = 0;
    // The capture stays until it is saved.
    virtual RecordingSave saveRecording(const QString& path) = 0;

    virtual bool open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace kalamo
