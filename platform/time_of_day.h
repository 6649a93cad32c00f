// The clock, read as a time of day for the seed of a run.
#pragma once

namespace sotsugyo::platform {

struct TimeOfDay {
    int hour;
    int minute;
    int second;
    int millisecond;
};

// The time of day now, in UTC, so that the seed does not depend on where the player lives.
TimeOfDay utc_time_of_day();

}  // namespace sotsugyo::platform
