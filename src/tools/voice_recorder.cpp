#include "tools/voice_recorder.h"

#include "base/gbk.h"
#include "base/path_text.h"
#include "base/stamps.h"
#include "core/messages.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {

constexpr char kButton[] = "录音按钮";

std::string ReasonText(RecordingSave result) {
    switch (result) {
        case RecordingSave::NoFolder:
            return FileErrorText(FileError::MissingFolder);
        case RecordingSave::NoPermission:
            return FileErrorText(FileError::NoPermission);
        case RecordingSave::NoSpace:
            return FileErrorText(FileError::NoSpace);
        default:
            return FileErrorText(FileError::Other);
    }
}

}  // namespace

std::string VoiceRecorder::DefaultName(const LocalDateTime& d) {
    return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) +
           "日by：Kalamo录音";
}

void VoiceRecorder::OnRecordButtonPressed() {
    if (!recording_) {
        k_.s.ui.popupMenu(kMenuVoice);
        return;
    }
    stopAndSave();
}

// The day is stamped as the capture starts, so the daily task counts even when the
// recording is never saved; a recording that cannot start is said at once and earns nothing.
void VoiceRecorder::StartRecording() {
    UiFacade& ui = k_.s.ui;
    if (!ui.startRecording()) {
        Say(ui, "没有找到可用的录音设备，无法录音。");
        return;
    }
    recording_ = true;
    ui.playSound(BuiltInSound::RecordStart);
    ui.setPicture(kButton, BuiltInPicture::Recording);
    k_.s.settings.writeSetting("软件设置", "录音", DayStamp(k_.s.clock.now()));
}

// A capture that cannot be written is said and offered again: the user would otherwise
// believe it saved, or lose it for a full disk.
void VoiceRecorder::stopAndSave() {
    UiFacade& ui = k_.s.ui;
    recording_ = false;
    ui.setPicture(kButton, BuiltInPicture::RecordIdle);
    ui.stopRecording();
    if (!ui.hasRecording()) {
        Say(ui, "没有录到声音（可能没有录音设备），录音没有保存。");
        return;
    }
    FileDialogSpec spec;
    spec.filters = {{"Kalamo录音（*.wav）", "*.wav"}};
    spec.initialFolder = k_.s.places.recordingsFolder();
    spec.fileName = GbkToUtf8(DefaultName(k_.s.clock.now()));
    spec.defaultExtension = "wav";
    for (;;) {
        std::optional<std::string> chosen = ui.saveFileDialog(spec);
        if (!chosen) return;
        std::string path = *chosen;
        if (ExtensionOf(path) != "wav") path += ".wav";
        const RecordingSave result = ui.saveRecording(path);
        if (result == RecordingSave::Saved) return;
        if (result == RecordingSave::NothingCaptured) {
            Say(ui, "没有录到声音（可能没有录音设备），录音没有保存。");
            return;
        }
        Say(ui, "录音没有保存：" + ReasonText(result) + "。请另选一个位置保存。");
    }
}

}  // namespace kalamo
