/*
 * Records from the default audio input to a wav file in a private temporary folder, and plays back
 * a chosen wav file. startRecording and stopRecording produce the capture, and stopRecording
 * briefly waits for the recorder to finish writing. saveRecording then copies the capture
 * elsewhere and reports why a copy failed. open, play, pause and close drive a player that is
 * created lazily. The flags recording_, captured_ and open_ track the state between calls.
 */
#include "ui/qt/audio_deck.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace kalamo {
namespace {

// The recorder finishes its file after stop() returns; it gets this long to do so.
constexpr int kFinishMilliseconds = 2000;
// 1 << 20 bytes, that is 1 MiB per read while copying.
constexpr qint64 kCopyChunk = 1 << 20;

// Picks a reason after the target could not be opened. A missing parent folder gives NoFolder. A
// non-folder target in an unwritable folder gives NoPermission. Anything else falls back to
// NotWritten.
RecordingSave WhyNotOpened(const QString& path) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) return RecordingSave::NoFolder;
    if (!target.isDir() && !folder.isWritable()) return RecordingSave::NoPermission;
    return RecordingSave::NotWritten;
}

// Reports NoSpace only when the target's volume is known and has fewer free bytes than the capture
// needs. For example, 4 MB free against a 10 MB capture gives NoSpace; otherwise the result is
// NotWritten.
RecordingSave WhyNotWritten(const QString& path, qint64 bytes) {
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < bytes) return RecordingSave::NoSpace;
    return RecordingSave::NotWritten;
}

}  // namespace

AudioDeck::AudioDeck() = default;

// Stops a recorder that may still be running before the members holding it are destroyed.
AudioDeck::~AudioDeck() {
    if (recorder_) recorder_->stop();
}

// In a folder of our own (mode 0700, removed with the deck), so another account can neither
// read a capture nor plant a link where it is written. Empty when no such folder can be made.
QString AudioDeck::capturePath() {
    // The folder is created once, on first use, and reused for every capture, so every call
    // returns the same path.
    if (!captureDir_) captureDir_ = std::make_unique<QTemporaryDir>();
    return captureDir_->isValid() ? captureDir_->filePath(QStringLiteral("capture.wav"))
                                  : QString();
}

// Checks the 12-byte header only: "RIFF" at offset 0 and "WAVE" at offset 8. A shorter or
// unreadable file returns false.
bool AudioDeck::IsWaveFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Restarting stops a running capture first, and captured_ is cleared so an earlier capture can no
// longer be saved. The call fails with no capture folder or no default input device.
bool AudioDeck::startRecording() {
    if (recording_) stopRecording();
    captured_ = false;
    const QString capture = capturePath();
    if (capture.isEmpty() || QMediaDevices::defaultAudioInput().isNull()) return false;
    // Removes the previous capture so that stopRecording's wave check cannot pass on a stale file
    // if this recording writes nothing.
    QFile::remove(capture);
    // The session, input and recorder are made once and reused for every later recording.
    if (!recorder_) {
        session_ = std::make_unique<QMediaCaptureSession>();
        input_ = std::make_unique<QAudioInput>();
        recorder_ = std::make_unique<QMediaRecorder>();
        session_->setAudioInput(input_.get());
        session_->setRecorder(recorder_.get());
        recorder_->setMediaFormat(QMediaFormat(QMediaFormat::Wave));
        recorder_->setQuality(QMediaRecorder::HighQuality);
    }
    recorder_->setOutputLocation(QUrl::fromLocalFile(capture));
    recorder_->record();
    // Recording counts as started if the recorder is already in RecordingState or has reported no
    // error yet.
    recording_ = recorder_->recorderState() == QMediaRecorder::RecordingState ||
                 recorder_->error() == QMediaRecorder::NoError;
    return recording_;
}

// Stop is asynchronous, so a local event loop waits until the recorder reports StoppedState or
// kFinishMilliseconds pass, whichever comes first.
void AudioDeck::stopRecording() {
    if (!recording_) return;
    recording_ = false;
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(recorder_.get(), &QMediaRecorder::recorderStateChanged, &wait,
                     [&wait](QMediaRecorder::RecorderState s) {
                         if (s == QMediaRecorder::StoppedState) wait.quit();
                     });
    recorder_->stop();
    // If the recorder is already stopped, the wait is skipped, since no state change would come to
    // end the loop.
    if (recorder_->recorderState() != QMediaRecorder::StoppedState) {
        limit.start(kFinishMilliseconds);
        wait.exec();
    }
    // A capture counts only if a wave header was written. A recording cut off by the time limit
    // can therefore leave captured_ false.
    captured_ = IsWaveFile(capturePath());
}

// On success the capture file is removed and captured_ cleared, so a second save returns
// NothingCaptured. On failure the capture is kept so the save can be retried.
RecordingSave AudioDeck::saveRecording(const QString& path) {
    if (!captured_) return RecordingSave::NothingCaptured;
    const RecordingSave result = CopyCapture(capturePath(), path);
    if (result == RecordingSave::Saved) {
        captured_ = false;
        QFile::remove(capturePath());
    }
    return result;
}

// QSaveFile writes to a temporary file and replaces the target only on commit. After any failure,
// cancelWriting leaves an existing target as it was.
RecordingSave AudioDeck::CopyCapture(const QString& from, const QString& to) {
    QFile capture(from);
    if (!capture.open(QIODevice::ReadOnly)) return RecordingSave::NothingCaptured;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return WhyNotOpened(to);
    // Copied a piece at a time: an hour's recording need not sit in memory.
    bool saved = true;
    // The loop ends on an empty read, which happens at end of file or on a read error, or after a
    // short write.
    for (QByteArray piece; saved && !(piece = capture.read(kCopyChunk)).isEmpty();)
        saved = out.write(piece) == piece.size();
    // A read error also ends the loop with an empty piece, so the capture's error state is checked
    // before the copy is trusted as complete.
    if (saved && capture.error() == QFileDevice::NoError && out.commit())
        return RecordingSave::Saved;
    out.cancelWriting();
    return WhyNotWritten(to, capture.size());
}

// Any open file is closed first. A file without a wave header is refused and leaves nothing open.
bool AudioDeck::open(const QString& path) {
    close();
    if (!IsWaveFile(path)) return false;
    open_ = true;
    // With no output device the file still counts as open, but nothing plays. play and pause do
    // nothing while player_ has not been made.
    if (QMediaDevices::defaultAudioOutput().isNull()) return true;  // silent
    if (!player_) {
        player_ = std::make_unique<QMediaPlayer>();
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
    }
    player_->setSource(QUrl::fromLocalFile(path));
    return true;
}

void AudioDeck::play() {
    if (open_ && player_) player_->play();
}

void AudioDeck::pause() {
    if (open_ && player_) player_->pause();
}

// Clearing the source after stop releases the file and leaves the player reusable by the next
// open.
void AudioDeck::close() {
    if (!open_) return;
    open_ = false;
    if (!player_) return;
    player_->stop();
    player_->setSource(QUrl());
}

}  // namespace kalamo
