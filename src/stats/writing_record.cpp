#include "stats/writing_record.h"

#include <vector>

#include "base/calendar_day.h"

namespace kalamo {

std::string WritingRecord::today() const {
    return DayKey(k_.s.clock.now());
}

void WritingRecord::onCounted(std::int64_t taskCount) {
    followSession();
    if (!active_) return;
    if (awaitingStart_) {
        // The first text a session shows is where it starts: an opened chapter's own words
        // were not written today.
        awaitingStart_ = false;
        beginSegment(today(), taskCount);
        return;
    }
    splitAtMidnight();
    segment_.latest = taskCount;
}

void WritingRecord::onTick() {
    followSession();
    if (active_ && !awaitingStart_) splitAtMidnight();
    if (!k_.writing.on) return;
    pending_[today()].seconds += 1;
    if (++secondsSinceFlush_ >= kFlushSeconds) flush();
}

// Writing turned off ends the session; turned on again, or on for a new text, begins one.
void WritingRecord::followSession() {
    if (!k_.writing.on) {
        if (active_) endSession();
        return;
    }
    if (active_ && session_ == k_.writing.sessionsBegun) return;
    if (active_) endSession();
    active_ = true;
    awaitingStart_ = true;
    session_ = k_.writing.sessionsBegun;
}

void WritingRecord::beginSegment(const std::string& day, std::int64_t start) {
    segment_ = {day, start, start, 0};
}

void WritingRecord::splitAtMidnight() {
    const std::string day = today();
    if (day == segment_.day) return;
    settleSegment();
    beginSegment(day, segment_.latest);
}

// Moves the segment's growth since the last settling to the pending figures; a deletion
// after a settling takes back what it counted.
void WritingRecord::settleSegment() {
    const std::int64_t growth = segment_.growth();
    if (growth == segment_.counted) return;
    DayRecord& day = pending_[segment_.day];
    day.day = segment_.day;
    day.chars += growth - segment_.counted;
    segment_.counted = growth;
}

void WritingRecord::endSession() {
    if (!awaitingStart_) settleSegment();
    active_ = false;
    awaitingStart_ = false;
    flush();
}

bool WritingRecord::flush() {
    if (active_ && !awaitingStart_) {
        splitAtMidnight();
        settleSegment();
    }
    std::vector<DayRecord> additions;
    for (auto& [day, figures] : pending_) {
        figures.day = day;
        if (figures.chars != 0 || figures.seconds != 0) additions.push_back(figures);
    }
    secondsSinceFlush_ = 0;
    if (!additions.empty() && !store_.addToDays(additions)) return false;
    pending_.clear();
    return true;
}

}  // namespace kalamo
