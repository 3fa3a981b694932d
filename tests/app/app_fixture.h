#pragma once

#include "app/kalamo_app.h"
#include "appearance/appearance_controller.h"
#include "cipher/text_cipher.h"
#include "support/test_kalamo.h"
#include "ui/layouts/first_run_layouts.h"

namespace kalamo::test {

// The whole logic of a run, wired to the fake window; the program's own parts run behind
// the recording ones.
struct AppFixture : TestKalamo {
    explicit AppFixture(KeepingMode mode = KeepingMode::Portable, std::string home = {})
        : TestKalamo(mode, std::move(home)) {
        ui.setEventSink(&app.router);
        parts.wizardDelegate = &app.wizard;
        parts.appearanceDelegate = &appearance;
        parts.panelDelegate = &app.settingsPanel;
        parts.statisticsDelegate = &app.statistics;
    }

    // A folder that has run before: the wizard is done and the program is installed here.
    void installed() {
        settings.writeSetting("文本设置", "first", "真");
        machine.texts["dizhi"] = paths.run;
    }
    void storePoints(int points, std::string folder = {}) {
        std::string stored = TextCipher::encipher(std::to_string(points), FixedPassPhrase);
        std::string saved = paths.work;
        paths.work = folder.empty() ? paths.work : folder;
        settings.writePointsText(stored);
        paths.work = saved;
    }
    void start() { app.onCreated(); }
    // The person goes through the first-run wizard the shortest way: the agreement viewed
    // and accepted, then "开始使用" with the colours as they stand.
    void completeWizard() {
        ui.onNextModal([](FakeUi& ui) {
            ui.click(std::string(kWizardWindow) + ".保存设置");
            ui.click(std::string(kWizardWindow) + ".保存设置1");
        });
        ui.onNextModal([](FakeUi& ui) { ui.click(std::string(kAgreementWindow) + ".保存设置"); });
    }
    // A change of the editor's text followed by a pause: the paced work has all run.
    void changeAndPause() {
        ui.fire({kMainWindow, "编辑框1", EventKind::TextChanged});
        for (int i = 0; i < 2; ++i) ui.fire({kMainWindow, kPacingTimer, EventKind::TimerTick});
    }

    ToolEnvironment toolEnvironment;  // no addresses, whatever the environment holds
    KalamoApp app{k,
                  {&parts, &parts, &parts, &parts, &parts, &parts, &parts, &parts, nullptr,
                   &toolEnvironment}};
    AppearanceController appearance{k, app.backgroundPicture, app.tips};
};

}  // namespace kalamo::test
