// The game's one random generator: a seedable 32-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace sotsugyo {

class Random {
  public:
    void seed(uint32_t state) { state_ = state; }

    // An integer from 0 to n - 1, each equally likely.
    int32_t operator()(int32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<int32_t>((uint64_t{state_} * static_cast<uint32_t>(n)) >> 32);
    }

  private:
    uint32_t state_ = 0;
};

// The seed a run takes from the time of day: milliseconds since midnight.
constexpr uint32_t seed_from_time_of_day(int hour, int minute, int second, int millisecond) {
    return static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

}  // namespace sotsugyo
