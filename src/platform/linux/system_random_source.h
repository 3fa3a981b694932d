#pragma once

#include <random>

#include "platform/random_source.h"

namespace kalamo {

// The processor's time-stamp counter where there is one, else a steady high-resolution tick.
class SystemRandomSource : public RandomSource {
  public:
    SystemRandomSource();
    std::uint32_t cycleCounter() override;
    int uniform(int low, int high) override;

  private:
    std::mt19937 engine_;
};

}  // namespace kalamo
