#pragma once

#include <cstdint>
#include <string>

#include "core/kalamo.h"
#include "platform/random_source.h"

namespace kalamo {

// The window "随机取名v2.1": random person and place names. Any balance of 0 points or more
// may draw.
class NameGenerator {
  public:
    NameGenerator(Kalamo& k, RandomSource& random) : k_(k), random_(random) {}

    // Non-modal; opening draws a person name, then a place name.
    void Open();
    void DrawPersonName();
    void DrawPlaceName();
    void CopyPersonName();
    void CopyPlaceName();

    // An integer in [a, b] from the counter value; 0 when b < a.
    static int CycleCounterRandom(std::uint32_t counter, int a, int b);
    // The two-byte surname the counter value picks from the 407-character table.
    static std::string SurnameFor(std::uint32_t counter);

  private:
    int counterRandom(int a, int b);
    std::string randomCharacter();
    bool gateOpen();
    void copy(const char* box);

    Kalamo& k_;
    RandomSource& random_;
};

}  // namespace kalamo
