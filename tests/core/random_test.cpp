// The generator: its exact sequence from a seed and the seed taken from the clock.
#include <gtest/gtest.h>

#include "random.h"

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

TEST(Random, SeedIsMillisecondsSinceMidnight) {
    EXPECT_EQ(seed_from_time_of_day(0, 0, 0, 0), 0u);
    EXPECT_EQ(seed_from_time_of_day(1, 2, 3, 4), 3723004u);
    EXPECT_EQ(seed_from_time_of_day(23, 59, 59, 999), 86399999u);
}

}  // namespace
}  // namespace sotsugyo
