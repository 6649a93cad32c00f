// A 1 x 1 bitmap: the smallest picture the game accepts, for throw-away program folders.
#pragma once

#include <string>

namespace sotsugyo::testing {

inline std::string tiny_bitmap() {
    std::string b = "BM";
    const auto u16 = [&](int v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto u32 = [&](int v) {
        u16(v & 0xFFFF);
        u16((v >> 16) & 0xFFFF);
    };
    u32(58), u32(0), u32(54);                          // file header
    u32(40), u32(1), u32(1), u16(1), u16(24), u32(0);  // info header
    u32(4), u32(2835), u32(2835), u32(0), u32(0);
    b += std::string("\x10\x20\x30\x00", 4);  // one pixel, padded to four bytes
    return b;
}

}  // namespace sotsugyo::testing
