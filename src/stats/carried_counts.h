#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "stats/word_statistics.h"

namespace kalamo {

// The word counts of a text that keeps changing, carried from one change to the next without
// keeping the text: it is remembered as runs of whole lines of about `runBytes` each, every
// run by its length, a 64-bit hash of its bytes and its counts. A new text is matched against
// the runs from both ends; only the lines between the runs that still match are counted again.
class CarriedCounts {
  public:
    static constexpr std::size_t kRunBytes = 2048;

    explicit CarriedCounts(std::size_t runBytes = kRunBytes) : runBytes_(runBytes) {}

    // The counts of `now`, equal to WordStatistics(now).
    const WordStatistics& count(std::string_view now);
    const WordStatistics& counts() const { return counts_; }

  private:
    struct Run {
        std::size_t bytes = 0;
        std::uint64_t hash = 0;
        WordStatistics counts;
    };

    // Cuts [from, to) of `now` (whole lines) into runs.
    std::vector<Run> cut(std::string_view now, std::size_t from, std::size_t to) const;

    std::size_t runBytes_;
    std::vector<Run> runs_;  // the last text counted, front to back
    WordStatistics counts_{std::string_view()};
};

}  // namespace kalamo
