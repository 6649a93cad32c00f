// The game's one random generator: a seedable 32-bit linear congruential generator.
#pragma once

#include <cstdint>

#include "platform/time_of_day.h"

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
constexpr uint32_t seed_from_time_of_day(const platform::TimeOfDay& time) {
    return static_cast<uint32_t>(((time.hour * 60 + time.minute) * 60 + time.second) * 1000 +
                                 time.millisecond);
}

}  // namespace sotsugyo
