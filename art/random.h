// Our own seeded generator (SplitMix64): the same numbers on every machine and every build.
#pragma once

#include <cstdint>

namespace art {

class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int range(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1));
    }
    // True about `percent` times in a hundred.
    bool chance(int percent) { return range(0, 99) < percent; }

  private:
    uint64_t state_;
};

}  // namespace art
