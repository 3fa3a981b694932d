/*
 * Tests the voice recorder against the fake UI's audio device and save dialogs, and the wav player
 * window. Pressing the record button pops the voice menu while idle, and stops and saves while
 * recording. Starting a recording stamps the date into the settings file, plays a sound and swaps
 * the button picture. The player opens only lower-case .wav files that parse, starts playing on
 * open, toggles pause with one button and closes on stop; Label reads the player's file-name
 * caption.
 */
#include <gtest/gtest.h>

#include "base/gbk.h"
#include "support/test_kalamo.h"
#include "tools/player_window.h"
#include "tools/voice_recorder.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo::test {
namespace {

std::string Label(FakeUi& ui) {
    return ui.text(std::string(kPlayerWindow) + ".wav地址");
}

TEST(VoiceRecorder, ButtonShowsTheMenuUntilARecordingRuns) {
    TestKalamo t;
    t.ui.audioDevice = true;
    // This time is what the settings entry (201635, with no zero padding) and the suggested file
    // name are built from.
    t.clock.time = {2016, 3, 5, 10, 0, 0, 0};
    VoiceRecorder recorder(t.k);
    recorder.OnRecordButtonPressed();
    EXPECT_EQ(t.ui.popups(), std::vector<std::string>{kMenuVoice});
    EXPECT_TRUE(t.ui.audioCalls().empty());

    recorder.StartRecording();
    EXPECT_EQ(t.ini("软件设置", "录音"), "201635");
    EXPECT_EQ(t.ui.soundsPlayed(), std::vector{BuiltInSound::RecordStart});
    EXPECT_EQ(t.ui.picture("录音按钮"), BuiltInPicture::Recording);

    const std::string saved = t.dir.file("day");  // a bare name gets ".wav"
    t.ui.chooseNextFile(saved);
    recorder.OnRecordButtonPressed();
    EXPECT_EQ(t.ui.picture("录音按钮"), BuiltInPicture::RecordIdle);
    // The record call comes from StartRecording and the stop from this press; the popup from the
    // first press stays the only one.
    EXPECT_EQ(t.ui.audioCalls(), (std::vector<std::string>{"record", "stop"}));
    ASSERT_EQ(t.ui.dialogs().size(), 1u);
    EXPECT_EQ(t.ui.dialogs()[0].fileName, GbkToUtf8("2016年3月5日by：Kalamo录音"));
    EXPECT_EQ(t.ui.dialogs()[0].initialFolder, t.paths.run);
    // The saved file holds exactly the fake device's captured bytes.
    EXPECT_EQ(Slurp(saved + ".wav"), t.ui.capturedWav);
    EXPECT_EQ(t.ui.popups().size(), 1u);
}

// Without an input device nothing can be recorded: said at once, nothing stamped, the
// button stays idle.
TEST(VoiceRecorder, NoDeviceIsSaidAtTheStartAndEarnsNothing) {
    TestKalamo t;
    VoiceRecorder recorder(t.k);
    recorder.StartRecording();
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(t.ui.messages()[0].box.text, "没有找到可用的录音设备，无法录音。");
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(t.ini("软件设置", "录音"), "");
    EXPECT_NE(t.ui.picture("录音按钮"), BuiltInPicture::Recording);
    EXPECT_TRUE(t.ui.soundsPlayed().empty());
    recorder.OnRecordButtonPressed();
    EXPECT_EQ(t.ui.popups(), std::vector<std::string>{kMenuVoice});
    EXPECT_TRUE(t.ui.dialogs().empty());
}

// A save that fails says why and offers the dialog again with the capture kept; a cancel
// drops it without a word.
TEST(VoiceRecorder, AFailedSaveKeepsTheCaptureAndAsksAgain) {
    TestKalamo t;
    t.ui.audioDevice = true;
    VoiceRecorder recorder(t.k);
    recorder.StartRecording();
    // Two answers are queued: the first names a folder that does not exist, so that save fails and
    // its reason is shown, and the second dialog saves under kept.
    t.ui.chooseNextFile(t.dir.file("gone/x.wav"));
    t.ui.chooseNextFile(t.dir.file("kept"));
    recorder.OnRecordButtonPressed();
    ASSERT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(t.ui.messages()[0].box.text, "录音没有保存：文件夹不存在。请另选一个位置保存。");
    EXPECT_EQ(t.ui.dialogs().size(), 2u);
    EXPECT_EQ(Slurp(t.dir.file("kept.wav")), t.ui.capturedWav);

    recorder.StartRecording();
    // Cancelling the dialog discards the second capture: no new message, and no file beyond the
    // first save and the settings file.
    t.ui.chooseNextFile(std::nullopt);
    recorder.OnRecordButtonPressed();
    EXPECT_EQ(t.ui.messages().size(), 1u);
    EXPECT_EQ(FilesIn(t.dir.path()), (std::vector<std::string>{"kept.wav", "setting.ini"}));
}

TEST(PlayerWindow, PlayPauseResumeStop) {
    TestKalamo t;
    const std::string wav = t.dir.file(GbkToUtf8("2016年1月31日by：Kalamo录音.wav"));
    Spit(wav, t.ui.capturedWav);
    PlayerWindow player(t.k);
    player.OnPlayPauseClicked();  // nothing open: nothing happens
    EXPECT_TRUE(t.ui.audioCalls().empty());

    // Opening starts playback, so the first play/pause click pauses and the second resumes; stop
    // closes the file and resets the caption.
    player.OpenPlayer(wav);
    EXPECT_TRUE(t.ui.isWindowVisible(kPlayerWindow));
    EXPECT_EQ(Label(t.ui), "2016年1月31日by：Kalamo录音");
    player.OnPlayPauseClicked();
    EXPECT_EQ(player.state(), PlayerWindow::State::Paused);
    player.OnPlayPauseClicked();
    EXPECT_EQ(player.state(), PlayerWindow::State::Playing);
    player.OnStopClicked();
    EXPECT_EQ(Label(t.ui), "wav文件未打开");
    player.OnPlayPauseClicked();  // the file is closed: nothing to act on
    EXPECT_EQ(t.ui.audioCalls(),
              (std::vector<std::string>{"open " + wav, "play", "pause", "play", "close"}));
}

TEST(PlayerWindow, OpenTakesOnlyLowerCaseWav) {
    TestKalamo t;
    PlayerWindow player(t.k);
    const std::string upper = t.dir.file("A.WAV"), dotted = t.dir.file("a.b.wav");
    Spit(upper, t.ui.capturedWav);
    Spit(dotted, t.ui.capturedWav);
    // An upper-case .WAV is turned away with no audio call; a.b.wav opens, and its caption keeps
    // only the text before the first dot.
    t.ui.chooseNextFile(upper);
    player.OpenPlayer("");
    EXPECT_EQ(Label(t.ui), "wav文件未打开");
    EXPECT_TRUE(t.ui.audioCalls().empty());
    t.ui.chooseNextFile(dotted);
    player.OnOpenClicked();
    EXPECT_EQ(Label(t.ui), "a");
    EXPECT_EQ(t.ui.dialogs().back().filters[0].pattern, "*.wav");

    const std::string broken = t.dir.file("broken.wav");  // the right name, not a WAV file
    // A file named .wav whose content is not a WAV leaves the player closed and the caption at its
    // default.
    Spit(broken, "RIFF but no more");
    t.ui.chooseNextFile(broken);
    player.OnOpenClicked();
    EXPECT_EQ(Label(t.ui), "wav文件未打开");
    EXPECT_FALSE(t.ui.isAudioOpen());
}

}  // namespace
}  // namespace kalamo::test
