// The time of day read for the seed is the moment of the call, in UTC, to the millisecond.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/time_of_day.h"

namespace sotsugyo::platform {
namespace {

using Milliseconds = std::chrono::milliseconds;

constexpr long long kDay = 24LL * 60 * 60 * 1000;

long long since_midnight(const TimeOfDay& time) {
    return ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

// The standard clock's own UTC reading, in milliseconds since midnight.
long long standard_since_midnight() {
    const auto now = std::chrono::floor<Milliseconds>(std::chrono::system_clock::now());
    return (now - std::chrono::floor<std::chrono::days>(now)).count();
}

TEST(TimeOfDay, IsTheMomentOfTheCallInUtc) {
    const long long before = standard_since_midnight();
    const TimeOfDay read = utc_time_of_day();
    const long long after = standard_since_midnight();
    EXPECT_GE(read.hour, 0);
    EXPECT_LT(read.hour, 24);
    EXPECT_GE(read.minute, 0);
    EXPECT_LT(read.minute, 60);
    EXPECT_GE(read.second, 0);
    EXPECT_LT(read.second, 61);  // a leap second
    EXPECT_GE(read.millisecond, 0);
    EXPECT_LT(read.millisecond, 1000);
    const long long at = since_midnight(read);
    // Midnight may fall between the readings.
    const long long waited = (after - before + kDay) % kDay;
    EXPECT_LE((at - before + kDay) % kDay, waited) << before << " " << at << " " << after;
}

}  // namespace
}  // namespace sotsugyo::platform
