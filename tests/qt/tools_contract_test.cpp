// The recorder, player and picture operations of UiFacade, checked against the fake and the
// Qt implementation alike. The machines that run these have no audio device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/gbk.h"
#include "support/fake_ui.h"
#include "support/test_kalamo.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"
#include "ui/qt/audio_deck.h"
#include "ui/qt/qt_ui_facade.h"

namespace kalamo::test {
namespace {

// Each test gets a fresh Ui and its own TempDir, and runs once with FakeUi and once with
// QtUiFacade, so both must meet the same expectations.
template <class Ui>
class ToolsContract : public testing::Test {
  protected:
    Ui ui;
    TempDir dir;
};

using Implementations = testing::Types<FakeUi, QtUiFacade>;
TYPED_TEST_SUITE(ToolsContract, Implementations);

// Joins times copies of piece; with times 0 the result is empty.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// A WAV file of 0.1 s of silence, 16-bit mono 8 kHz.
std::string SilentWav() {
    // Sample bytes: 0.1 s × 8000 samples/s × 2 bytes per sample = 1600.
    const std::uint32_t data = 1600;
    // Writes the value as four bytes with the low byte first, which is the byte order the WAV
    // header fields use; u16 does the same with two bytes.
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    // The RIFF size counts everything after its own field: 36 header bytes plus 1600 data bytes =
    // 1636. The fmt fields are PCM (1), mono (1), 8000 Hz, a byte rate of 16000 (8000 × 2), a
    // block align of 2 and 16 bits.
    return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
           u32(16000) + u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
}

// A missing file and a file that is not a wave are both refused and leave nothing open. Play,
// pause and play must return even without an audio device.
TYPED_TEST(ToolsContract, AudioOpensOnlyWaveFilesAndPlaysWithoutHanging) {
    const std::string wav = this->dir.file("声音.wav");
    const std::string text = this->dir.file("note.wav");
    Spit(wav, SilentWav());
    Spit(text, "not a wave file at all");
    EXPECT_FALSE(this->ui.openAudio(this->dir.file("missing.wav")));
    EXPECT_FALSE(this->ui.openAudio(text));
    EXPECT_FALSE(this->ui.isAudioOpen());
    ASSERT_TRUE(this->ui.openAudio(wav));
    EXPECT_TRUE(this->ui.isAudioOpen());
    this->ui.playAudio();
    this->ui.pauseAudio();
    this->ui.playAudio();
    EXPECT_TRUE(this->ui.isAudioOpen());
    this->ui.closeAudio();
    EXPECT_FALSE(this->ui.isAudioOpen());
    this->ui.playAudio();  // nothing to act on
    EXPECT_FALSE(this->ui.isAudioOpen());
}

TYPED_TEST(ToolsContract, NoCaptureSavesNothing) {
    const std::string path = this->dir.file("rec.wav");
    EXPECT_FALSE(this->ui.hasRecording());
    EXPECT_EQ(this->ui.saveRecording(path), RecordingSave::NothingCaptured);
    // Without an audio device starting may fail, so the checks that follow are tied to whether
    // capture started rather than fixed to true.
    const bool started = this->ui.startRecording();
    this->ui.stopRecording();
    EXPECT_EQ(this->ui.hasRecording(), started);
    EXPECT_EQ(this->ui.saveRecording(path) == RecordingSave::Saved, started);
    EXPECT_EQ(std::ifstream(path).good(), started);
    // A save uses up the capture, so the second save below finds nothing whether or not capture
    // had started.
    EXPECT_FALSE(this->ui.hasRecording());
    EXPECT_EQ(this->ui.saveRecording(path), RecordingSave::NothingCaptured)
        << "a capture is saved once";
}

// The capture the Qt recorder made survives a copy that fails, and the failure says why.
TEST(AudioDeck, ACopyThatFailsKeepsTheCaptureAndSaysWhy) {
    TempDir dir;
    const std::string capture = dir.file("capture.wav");
    Spit(capture, SilentWav());
    std::filesystem::create_directory(dir.file("folder"));
    // A target in a folder that does not exist gives NoFolder; a target that is an existing
    // directory gives NotWritten; a plain new file gives Saved.
    const struct {
        const char* to;
        RecordingSave result;
    } cases[] = {
        {"gone/x.wav", RecordingSave::NoFolder},
        {"folder", RecordingSave::NotWritten},
        {"saved.wav", RecordingSave::Saved},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AudioDeck::CopyCapture(QString::fromStdString(capture),
                                         QString::fromStdString(dir.file(c.to))),
                  c.result)
            << c.to;
        // The capture stays byte-for-byte the same after every case, the successful one included,
        // so CopyCapture copies and never moves it.
        EXPECT_EQ(Slurp(capture), SilentWav()) << c.to;
    }
    EXPECT_EQ(Slurp(dir.file("saved.wav")), SilentWav());
}

// A one-line box keeps 32,767 UTF-16 code units of a longer text, and a character cut in half
// there reads as "?": the translation window's source box cannot stand for a long selection.
TYPED_TEST(ToolsContract, AOneLineBoxKeepsAtMost32767CodeUnits) {
    // A control of another window is named as the window name, a dot, then the control name in
    // GBK.
    const std::string box = std::string(kTranslationWindow) + "." + Utf8ToGbk("编辑框1");
    const std::string rare = Utf8ToGbk("\xF0\xA0\x80\x80");  // beyond the BMP: two units
    const struct {
        const char* name;
        std::string given, kept;
    } cases[] = {
        {"ascii at the limit", std::string(32767, 'a'), std::string(32767, 'a')},
        {"ascii beyond", std::string(40000, 'a'), std::string(32767, 'a')},
        {"Chinese beyond", Repeat(Utf8ToGbk("中"), 40000), Repeat(Utf8ToGbk("中"), 32767)},
        {"a pair cut in half", std::string(32766, 'a') + rare, std::string(32766, 'a') + "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->ui.setText(box, c.given);
        const std::string kept = this->ui.text(box);
        // For "Chinese beyond", 中 is one UTF-16 unit but two GBK bytes, so 32767 kept characters
        // are 65534 bytes.
        EXPECT_EQ(kept.size(), c.kept.size());
        EXPECT_TRUE(kept == c.kept) << "ends in " << GbkToUtf8(kept.substr(kept.size() - 4));
    }
}

// The record button starts with no picture, and each picture set afterwards is read back
// unchanged.
TYPED_TEST(ToolsContract, PictureOfTheRecordButton) {
    EXPECT_EQ(this->ui.picture(Utf8ToGbk("录音按钮")), BuiltInPicture::None);
    this->ui.setPicture(Utf8ToGbk("录音按钮"), BuiltInPicture::Recording);
    EXPECT_EQ(this->ui.picture(Utf8ToGbk("录音按钮")), BuiltInPicture::Recording);
    this->ui.setPicture(Utf8ToGbk("录音按钮"), BuiltInPicture::RecordIdle);
    EXPECT_EQ(this->ui.picture(Utf8ToGbk("录音按钮")), BuiltInPicture::RecordIdle);
}

}  // namespace
}  // namespace kalamo::test
