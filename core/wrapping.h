// Arithmetic on the 32-bit fields, wrapping at their ends as the stored numbers do.
#pragma once

#include <cstdint>

namespace sotsugyo {

// a + b, wrapped into the 32-bit range instead of overflowing.
constexpr int32_t wrapping_add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace sotsugyo
