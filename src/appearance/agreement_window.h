#pragma once

#include <functional>

#include "core/kalamo.h"

namespace kalamo {

// The window "许可协议": the user agreement with "我接受" and "拒绝". Declining ends the
// program, at once when the window was opened from the settings panel.
class AgreementWindow {
  public:
    // `endProgram` ends the running program without a question.
    AgreementWindow(Kalamo& k, std::function<void()> endProgram)
        : k_(k), endProgram_(std::move(endProgram)) {}

    // From the wizard; false when the user declined. Closing it unanswered is no refusal.
    bool OpenModal();
    // From the settings panel's button "许可协议".
    void OpenModeless();

    void OnAcceptClicked();
    void OnDeclineClicked();

  private:
    void fill();

    Kalamo& k_;
    std::function<void()> endProgram_;
    bool modal_ = false;
    bool declined_ = false;
};

}  // namespace kalamo
