/*
 * Paces the text-change work: run() feeds the counts, the backup, the daily keys and the record.
 */
#include "stats/text_changed_path.h"

#include "ui/layouts/window_layout.h"

namespace kalamo {

void TextChangedPath::run() {
    const std::string& text = k_.s.editor.text();
    statistics_.onTextChanged(text);
    backup_.onTextChanged(text);
    statistics_.stampDailyCounts();
    // The daily keys and the task count read the counts onTextChanged has just taken, so they must
    // follow it.
    if (record_) record_->onCounted(statistics_.taskCount());
}

void TextChangedPath::onTextChanged() {
    if (pacing_) {
        pending_ = true;
        return;
    }
    run();
    pacing_ = true;
    k_.s.ui.setTimerPeriod(kPacingTimer, kPeriodMs);
}

// A tick with changes pending runs them and keeps the timer going. A quiet tick stops it, so the
// next change runs at once.
void TextChangedPath::onTick() {
    if (pending_) {
        pending_ = false;
        run();
        return;
    }
    pacing_ = false;
    k_.s.ui.setTimerPeriod(kPacingTimer, 0);
}

}  // namespace kalamo
