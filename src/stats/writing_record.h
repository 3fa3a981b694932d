#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/kalamo.h"
#include "platform/writing_record_store.h"

namespace kalamo {

// Keeps each day's writing: the characters written (the growth of the task count over the
// text each writing session started with, never below nothing for a session) and the seconds
// of the writing clock. The text-changed path hands it the latest count and nothing more;
// the record goes to the store on the clock's tick every 30 seconds of writing, when a
// session ends and at every orderly end. A session across midnight counts what was written
// before it for the old day and measures the new day from the text at midnight.
class WritingRecord {
  public:
    static constexpr int kFlushSeconds = 30;

    WritingRecord(Kalamo& k, WritingRecordStore& store) : k_(k), store_(store) {}

    // The task count of the editor's text after a change.
    void onCounted(std::int64_t taskCount);
    // The writing clock's one-second tick.
    void onTick();
    // Everything counted so far goes to the store; false when it could not (it is kept and
    // tried again).
    bool flush();
    // Characters written today in this copy and not yet in the store.
    std::int64_t unsavedToday() const;

  private:
    struct Segment {
        std::string day;
        std::int64_t start = 0;    // the task count the growth is measured from
        std::int64_t latest = 0;   // the last count seen
        std::int64_t counted = 0;  // growth already moved to `pending_`
        std::int64_t growth() const { return latest > start ? latest - start : 0; }
    };

    std::string today() const;
    void followSession();
    void beginSegment(const std::string& day, std::int64_t start);
    void splitAtMidnight();
    void settleSegment();
    void endSession();

    Kalamo& k_;
    WritingRecordStore& store_;
    bool active_ = false;
    // The session the record is following, and whether its starting text has been counted.
    int session_ = 0;
    bool awaitingStart_ = false;
    Segment segment_;
    std::int64_t lastCount_ = 0;
    int secondsSinceFlush_ = 0;
    std::map<std::string, DayRecord> pending_;
};

}  // namespace kalamo
