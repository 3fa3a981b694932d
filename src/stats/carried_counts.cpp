#include "stats/carried_counts.h"

#include <algorithm>
#include <cstring>

namespace kalamo {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

std::uint64_t Rotate(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

std::uint64_t Word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

__extension__ typedef unsigned __int128 Wide;

// The two halves of a 128-bit product folded together.
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// Three independent lanes, one wide multiplication per 16 bytes: faster than reading the
// text twice to compare it. A lane's state enters the product and is kept beside it, so a
// word that makes the product zero does not wipe out what came before it.
std::uint64_t Hash(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    std::uint64_t lanes[3] = {kPrime1, kPrime2, kPrime3 ^ bytes.size()};
    for (; left >= 48; p += 48, left -= 48)
        for (int i = 0; i < 3; ++i)
            lanes[i] = Fold(Word(p + 16 * i) ^ lanes[i], Word(p + 16 * i + 8) ^ kPrime2) +
                       Rotate(lanes[i], 29);
    std::uint64_t h = lanes[0] ^ Rotate(lanes[1], 21) ^ Rotate(lanes[2], 43);
    for (; left >= 16; p += 16, left -= 16) h = Fold(Word(p) ^ kPrime3, Word(p + 8) ^ h);
    std::uint64_t last[2] = {0, 0};
    std::memcpy(last, p, left);
    h = Fold(last[0] ^ kPrime1, last[1] ^ h ^ left);
    return Fold(h ^ kPrime2, h ^ kPrime3);
}

bool StartsLine(std::string_view text, std::size_t at) {
    return at == 0 || text[at - 1] == '\n';
}

}  // namespace

std::vector<CarriedCounts::Run> CarriedCounts::cut(std::string_view now, std::size_t from,
                                                   std::size_t to) const {
    std::vector<Run> runs;
    while (from < to) {
        std::size_t end = to;
        if (to - from > runBytes_) {
            const std::size_t feed = now.find('\n', from + runBytes_ - 1);
            if (feed < to) end = feed + 1;
        }
        const std::string_view lines = now.substr(from, end - from);
        runs.push_back({lines.size(), Hash(lines), WordStatistics(lines)});
        from = end;
    }
    return runs;
}

const WordStatistics& CarriedCounts::count(std::string_view now) {
    // A run still counts the same where its bytes come back whole at a line's start and
    // end there at a line feed or at the text's end.
    std::size_t front = 0;
    std::size_t from = 0;
    for (; front < runs_.size(); ++front) {
        const Run& run = runs_[front];
        const std::size_t end = from + run.bytes;
        if (end > now.size() || (end < now.size() && now[end - 1] != '\n') ||
            Hash(now.substr(from, run.bytes)) != run.hash)
            break;
        from = end;
    }
    std::size_t back = runs_.size();
    std::size_t to = now.size();
    for (; back > front; --back) {
        const Run& run = runs_[back - 1];
        if (to - from < run.bytes) break;
        const std::size_t start = to - run.bytes;
        if (!StartsLine(now, start) || Hash(now.substr(start, run.bytes)) != run.hash) break;
        to = start;
    }
    if (front == back && from == to) return counts_;
    // Deleting lines shrinks runs; a short one is merged with a neighbour as it changes.
    if (to - from < runBytes_ / 4) {
        if (back < runs_.size())
            to += runs_[back++].bytes;
        else if (front > 0)
            from -= runs_[--front].bytes;
    }

    std::vector<Run> fresh = cut(now, from, to);
    for (std::size_t i = front; i < back; ++i) counts_.removeLines(runs_[i].counts);
    for (const Run& run : fresh) counts_.addLines(run.counts);
    counts_.measure(now);
    // Replaced in place where the numbers of runs agree, so a keystroke moves no other run.
    const auto at = [this](std::size_t i) {
        return runs_.begin() + static_cast<std::ptrdiff_t>(i);
    };
    const std::size_t same = std::min(back - front, fresh.size());
    std::move(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(same), at(front));
    runs_.erase(at(front + same), at(back));
    runs_.insert(at(front + same),
                 std::make_move_iterator(fresh.begin() + static_cast<std::ptrdiff_t>(same)),
                 std::make_move_iterator(fresh.end()));
    return counts_;
}

}  // namespace kalamo
