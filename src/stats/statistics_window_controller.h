#pragma once

#include <string>

#include "core/kalamo.h"
#include "core/statistics_window.h"
#include "stats/carried_counts.h"
#include "stats/daily_word_counts.h"

namespace kalamo {

// The word counts on every change of the editor's text: the status bar's part 0, the
// statistics window "字数统计" beside the main window, and the daily word-count keys.
class StatisticsWindowController : public StatisticsWindow {
  public:
    explicit StatisticsWindowController(Kalamo& k) : k_(k), daily_(k) {}

    void open() override;
    void setShown(bool shown) override;

    // The status bar and the window's text, for the editor's whole text.
    void onTextChanged(const std::string& text);
    // The daily keys, from the counts of the last onTextChanged.
    void stampDailyCounts();
    // The task count of the text last counted.
    std::int64_t taskCount() const { return counts_.counts().taskCount(); }
    // Beside the main window, wholly on its screen.
    void dock();
    // The window never keeps the focus: typing goes to the editor.
    void handFocusBack();

  private:
    Kalamo& k_;
    DailyWordCounts daily_;
    // The counts of the text last counted: the next count starts from them.
    CarriedCounts counts_;
};

}  // namespace kalamo
