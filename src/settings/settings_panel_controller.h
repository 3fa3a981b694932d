#pragma once

#include "core/appearance.h"
#include "core/control_layout.h"
#include "core/kalamo.h"
#include "core/settings_panel.h"
#include "core/statistics_window.h"
#include "core/task_board.h"

namespace kalamo {

// The settings panel "关于": showing, hiding and paging it, and applying its options.
class SettingsPanelController : public SettingsPanel {
  public:
    SettingsPanelController(Kalamo& k, ControlLayout& layout, Appearance& appearance,
                            TaskBoard& tasks, StatisticsWindow& statistics)
        : k_(k), layout_(layout), appearance_(appearance), tasks_(tasks), statistics_(statistics) {}

    // Applies every option in the panel's controls to the window and writes them all.
    void ApplyAndSaveSettings() override;

    // "设置（F8）": opens on the functions page with the task board refreshed, or closes.
    void ToggleSettingsPanel();
    // The F8 hotkey: shows the panel on whatever page it was.
    void ShowSettingsPanel();
    // The F1 hotkey: the support page.
    void ShowSupportPage();
    void ShowAppCentre();
    void ToggleStatisticsOption();
    void HideSettingsPanel();

  private:
    void showPage(int page);
    void writeFlag(const char* section, const char* key, const char* box);
    void writeOptions();
    void applyLargeFont();
    void showTaskPage(bool shown);

    Kalamo& k_;
    ControlLayout& layout_;
    Appearance& appearance_;
    TaskBoard& tasks_;
    StatisticsWindow& statistics_;
};

}  // namespace kalamo
