#pragma once

#include "appearance/agreement_window.h"
#include "core/first_run_wizard.h"
#include "core/kalamo.h"
#include "core/web_pages.h"

namespace kalamo {

// The window "第一次使用": the agreement first, a background and a text colour, then a
// paced, fading sequence that stores the first settings and records the install folder.
class FirstRunWizardWindow : public FirstRunWizard {
  public:
    FirstRunWizardWindow(Kalamo& k, AgreementWindow& agreement, WebPages& pages)
        : k_(k), agreement_(agreement), pages_(pages) {}

    bool Run() override;

    void OnViewAgreementClicked();  // "查看协议"
    void OnTutorialClicked();       // "立即访问"
    void OnCloseClicked();          // "×"
    void OnStartClicked();          // "开始使用"
    void OnFadeTick();              // 时钟1

  private:
    enum class Outcome { Open, Completed, Ended };
    void showSequencePage();
    bool runSequence();
    bool pause(int milliseconds);
    void show(const char* line);
    void storeStartValues();
    void storeStatusBar();
    void storeColours();
    void storeFirstRunDone();
    void end();

    Kalamo& k_;
    AgreementWindow& agreement_;
    WebPages& pages_;
    bool agreementViewed_ = false;
    bool running_ = false;
    int fadeAlpha_ = 255;
    Outcome outcome_ = Outcome::Open;
};

}  // namespace kalamo
