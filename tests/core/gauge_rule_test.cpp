// The points gauge's rule that both front ends draw by.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/gauge_rule.h"

namespace sotsugyo {
namespace {

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// Progress is held within 0..maximum, and the gauge is 0 when maximum is 0 or less. The percent
// rounds down, so 100 of 101 gives 99 and 1 of 101 gives 0. The int32 extremes show that the
// computation does not overflow, for example highest of highest giving 100.
TEST(GaugeRule, ProgressIsHeldAndThePercentIsWhole) {
    const struct {
        int32_t progress;
        int32_t maximum;
        int32_t held;
        int percent;
    } cases[] = {
        {30, 100, 30, 30},
        {0, 100, 0, 0},
        {-5, 100, 0, 0},
        {150, 100, 100, 100},
        {1, 101, 1, 0},
        {100, 101, 100, 99},
        {kLowest, 100, 0, 0},
        {kHighest, 355, 355, 100},
        {7, 0, 0, 0},
        {7, -20, 0, 0},
        {kHighest, kHighest, kHighest, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(held_progress(c.progress, c.maximum), c.held) << c.progress << "/" << c.maximum;
        EXPECT_EQ(gauge_percent(c.progress, c.maximum), c.percent)
            << c.progress << "/" << c.maximum;
    }
}

}  // namespace
}  // namespace sotsugyo
