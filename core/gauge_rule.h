// The points gauge's rule, the same in every front end: the progress held between 0 and the
// maximum, and the whole percentage that is drawn.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sotsugyo {

// `progress` held to 0 ... `maximum`; a maximum below 0 holds it at 0.
constexpr int32_t held_progress(int32_t progress, int32_t maximum) {
    return std::clamp(progress, int32_t{0}, std::max(maximum, int32_t{0}));
}

// The whole percentage drawn: ⌊100 × progress / maximum⌋, none for a maximum of 0 or less.
constexpr int gauge_percent(int32_t progress, int32_t maximum) {
    if (maximum <= 0) return 0;
    return static_cast<int>(int64_t{100} * held_progress(progress, maximum) / maximum);
}

}  // namespace sotsugyo
