#pragma once

#include <QString>
#include <memory>

#include "ui/qt/audio_device.h"
#include "ui/qt/bar_chart.h"
#include "ui/qt/sound_output.h"

namespace kalamo {

// What libkalamo_media.so offers: sound, recording, printing and the record's chart, which
// bring Qt Multimedia (PulseAudio and its codecs), Qt Print Support and Qt Charts (with Qt
// OpenGL). The program opens the module at the first use, so start-up never loads them.
class MediaModule {
  public:
    virtual std::unique_ptr<SoundOutput> newSoundOutput() const = 0;
    virtual std::unique_ptr<AudioDevice> newAudioDevice() const = 0;
    // The system's print dialog, then the text on the printer chosen there. False when the
    // dialog was cancelled or the job failed.
    virtual bool printWithDialog(const QString& text) const = 0;
    virtual BarChart* newBarChart(QWidget* parent) const = 0;

  protected:
    ~MediaModule() = default;
};

}  // namespace kalamo

// The module's one entry point; the module object lives as long as the process.
extern "C" const kalamo::MediaModule* kalamo_media_module();
