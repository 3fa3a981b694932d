#pragma once

#include <string>

#include "core/kalamo.h"

namespace kalamo {

// "添加一个日程": composes one stamped schedule entry and drops it in at the editor's caret.
// Each opening starts the window afresh; it holds nothing beyond its controls.
class ScheduleWindow {
  public:
    explicit ScheduleWindow(Kalamo& k) : k_(k) {}

    // Refused while writing is off; outside the schedule mode the hint says so and the
    // window works all the same.
    void Open();
    void OnAddClicked();
    void OnContentKey(int virtualKey);
    // A left press into the hour or the minute box empties it.
    void OnTimeBoxPressed(const std::string& box);

  private:
    Kalamo& k_;
};

}  // namespace kalamo
