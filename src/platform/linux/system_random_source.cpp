/*
 * Seeds a Mersenne Twister once from std::random_device for uniform draws; the counter is the x86
 * time-stamp counter, or a steady-clock tick elsewhere, cut to its low 32 bits.
 */
#include "platform/linux/system_random_source.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace kalamo {

SystemRandomSource::SystemRandomSource() : engine_(std::random_device{}()) {}

std::uint32_t SystemRandomSource::cycleCounter() {
#if defined(__x86_64__) || defined(__i386__)
    return static_cast<std::uint32_t>(__rdtsc());
#else
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
#endif
}

int SystemRandomSource::uniform(int low, int high) {
    // A reversed range such as [5, 3] returns low, since the distribution needs low <= high.
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

}  // namespace kalamo
