/*
 * Fills the agreement box with the agreement text and opens the window modally for the wizard or
 * modelessly from the panel. modal_ is true only while runModal runs, and declined_ carries a
 * refusal back as OpenModal's result. Both buttons store 新手1 before closing.
 */
#include "appearance/agreement_window.h"

#include "appearance/agreement_text.h"
#include "ui/layouts/first_run_layouts.h"

namespace kalamo {
namespace {

std::string In(const char* control) {
    return std::string(kAgreementWindow) + "." + control;
}

}  // namespace

void AgreementWindow::fill() {
    k_.s.ui.setText(In("编辑框2"), AgreementText());
}

bool AgreementWindow::OpenModal() {
    fill();
    modal_ = true;
    declined_ = false;
    k_.s.ui.runModal(kAgreementWindow);
    modal_ = false;
    return !declined_;
}

void AgreementWindow::OpenModeless() {
    fill();
    k_.s.ui.showWindow(kAgreementWindow);
}

void AgreementWindow::OnAcceptClicked() {
    k_.s.settings.writeSetting("软件设置", "新手1", "真");
    k_.s.ui.closeWindow(kAgreementWindow);
}

void AgreementWindow::OnDeclineClicked() {
    k_.s.settings.writeSetting("软件设置", "新手1", "假");
    declined_ = true;
    const bool fromWizard = modal_;
    k_.s.ui.closeWindow(kAgreementWindow);
    // A modal opening leaves ending the program to the wizard, which sees the refusal as OpenModal
    // returning false.
    if (!fromWizard) endProgram_();
}

}  // namespace kalamo
