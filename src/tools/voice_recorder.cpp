#include "tools/voice_recorder.h"

#include "base/gbk.h"
#include "base/path_text.h"
#include "base/stamps.h"
#include "core/messages.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {

constexpr char kButton[] = "录音按钮";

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

// The day is stamped before the capture starts, so the daily task counts even when the
// recording is never saved.
void VoiceRecorder::StartRecording() {
    UiFacade& ui = k_.s.ui;
    recording_ = true;
    ui.playSound(BuiltInSound::RecordStart);
    ui.setPicture(kButton, BuiltInPicture::Recording);
    k_.s.settings.writeSetting("软件设置", "录音", DayStamp(k_.s.clock.now()));
    ui.startRecording();
}

// A capture that cannot be written is said: the user would otherwise believe it saved.
void VoiceRecorder::stopAndSave() {
    UiFacade& ui = k_.s.ui;
    recording_ = false;
    ui.setPicture(kButton, BuiltInPicture::RecordIdle);
    ui.stopRecording();
    FileDialogSpec spec;
    spec.filters = {{"Kalamo录音（*.wav）", "*.wav"}};
    spec.initialFolder = k_.s.places.recordingsFolder();
    spec.fileName = GbkToUtf8(DefaultName(k_.s.clock.now()));
    spec.defaultExtension = "wav";
    std::optional<std::string> chosen = ui.saveFileDialog(spec);
    if (!chosen) return;
    std::string path = *chosen;
    if (ExtensionOf(path) != "wav") path += ".wav";
    if (!ui.saveRecording(path)) Say(ui, "没有录到声音（可能没有录音设备），录音没有保存。");
}

}  // namespace kalamo
