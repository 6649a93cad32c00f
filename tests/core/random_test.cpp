// The generator: its exact sequence from a seed, and a seed of its own for each moment of a day.
#include <gtest/gtest.h>

#include "core/random.h"

namespace sotsugyo {
namespace {

TEST(Random, FollowsTheLinearCongruentialSequence) {
    Random random;
    random.seed(42);
    const int32_t ranges[] = {10, 2, 2, 11, 20, 1000};
    const int32_t expected[] = {3, 1, 0, 1, 0, 847};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(random(ranges[i]), expected[i]) << i;
}

TEST(Random, WrapsTheStateAndUsesTheUpperBits) {
    Random random;
    random.seed(0xFFFFFFFFu);
    EXPECT_EQ(random(2147483647), 2080095741);
    EXPECT_EQ(random(3), 0);
    EXPECT_EQ(random(100000), 51951);
}

// A later moment of the day always gives a larger seed, so no two starts within a day begin from
// the same state; checked at the first and last two milliseconds of every second, where a carry
// into the next second, minute or hour would go wrong.
TEST(Random, EveryMillisecondOfADayHasItsOwnSeed) {
    int64_t previous = -1;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            for (int second = 0; second < 60; ++second) {
                for (const int millisecond : {0, 1, 998, 999}) {
                    const uint32_t seed =
                        seed_from_time_of_day({hour, minute, second, millisecond});
                    if (seed <= previous) {
                        FAIL() << hour << ":" << minute << ":" << second << "." << millisecond
                               << " gives " << seed << ", no more than the moment before";
                    }
                    previous = seed;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sotsugyo
