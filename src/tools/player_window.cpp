#include "tools/player_window.h"

#include "base/path_text.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {
namespace {

constexpr char kNotOpen[] = "wav文件未打开";

std::string In(const char* control) {
    return std::string(kPlayerWindow) + "." + control;
}

}  // namespace

void PlayerWindow::OpenPlayer(const std::string& path) {
    UiFacade& ui = k_.s.ui;
    if (!ui.isWindowVisible(kPlayerWindow)) ui.centreWindow(kPlayerWindow);
    ui.showWindow(kPlayerWindow);
    if (path.empty()) {
        OnOpenClicked();
    } else {
        play(path);
    }
}

// Only an extension of exactly "wav" is taken; anything else is ignored without a word.
void PlayerWindow::OnOpenClicked() {
    FileDialogSpec spec;
    spec.filters = {{"音乐文件（*.wav）", "*.wav"}};
    std::optional<std::string> chosen = k_.s.ui.openFileDialog(spec);
    if (!chosen || ExtensionOf(*chosen) != "wav") return;
    play(*chosen);
}

// A file that cannot be read has still closed the one before: the label must not name it.
void PlayerWindow::play(const std::string& path) {
    UiFacade& ui = k_.s.ui;
    if (!ui.openAudio(path)) {
        ui.setText(In("wav地址"), kNotOpen);
        return;
    }
    ui.playAudio();
    state_ = State::Playing;
    ui.setText(In("wav地址"), GbkFromNativeName(TitleFromPath(path)));
}

void PlayerWindow::OnPlayPauseClicked() {
    UiFacade& ui = k_.s.ui;
    if (state_ == State::Playing) {
        ui.pauseAudio();
        state_ = State::Paused;
    } else if (state_ == State::Paused) {
        ui.playAudio();
        state_ = State::Playing;
    }
}

void PlayerWindow::OnStopClicked() {
    k_.s.ui.closeAudio();
    k_.s.ui.setText(In("wav地址"), kNotOpen);
}

void PlayerWindow::OnClosing() {
    k_.s.ui.closeAudio();
    k_.s.ui.setText(In("wav地址"), kNotOpen);
    state_ = State::None;
}

}  // namespace kalamo
