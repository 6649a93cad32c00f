// gettimeofday() for the milliseconds, gmtime_r() for the hour, minute and second of that moment.
#include "platform/time_of_day.h"

#include <sys/time.h>

#include <ctime>

namespace sotsugyo::platform {

TimeOfDay utc_time_of_day() {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    return {utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(now.tv_usec / 1000)};
}

}  // namespace sotsugyo::platform
