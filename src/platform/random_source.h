#pragma once

#include <cstdint>

namespace kalamo {

// The two kinds of chance the name generator draws from.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The low 32 bits of a fast free-running counter, read afresh on every call.
    virtual std::uint32_t cycleCounter() = 0;
    // An ordinary uniform integer in [low, high].
    virtual int uniform(int low, int high) = 0;
};

}  // namespace kalamo
