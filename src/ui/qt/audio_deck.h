#pragma once

#include <QString>
#include <memory>

#include "ui/qt/audio_device.h"
#include "ui/ui_types.h"

class QAudioInput;
class QAudioOutput;
class QMediaCaptureSession;
class QMediaPlayer;
class QMediaRecorder;
class QTemporaryDir;

namespace kalamo {

// The recorder and the player of WAV files through Qt Multimedia. Without an input device
// nothing is captured; without an output device a file opens and "plays" silently. No call
// waits for a device longer than a short, fixed time.
class AudioDeck : public AudioDevice {
  public:
    AudioDeck();
    ~AudioDeck() override;

    bool startRecording() override;
    void stopRecording() override;
    bool hasCapture() const override { return captured_; }
    RecordingSave saveRecording(const QString& path) override;
    // Copies a capture to `to`, replacing a file there; `from` is left as it was.
    static RecordingSave CopyCapture(const QString& from, const QString& to);

    bool open(const QString& path) override;
    void play() override;
    void pause() override;
    void close() override;
    bool isOpen() const override { return open_; }

    // The first 12 bytes name a RIFF WAVE file.
    static bool IsWaveFile(const QString& path);

  private:
    QString capturePath();

    std::unique_ptr<QTemporaryDir> captureDir_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QAudioInput> input_;
    std::unique_ptr<QMediaRecorder> recorder_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    bool recording_ = false, captured_ = false, open_ = false;
};

}  // namespace kalamo
