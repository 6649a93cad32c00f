// The program icon's design, 32 x 32: a mortarboard over a rolled-out diploma, one letter a
// pixel. The window draws these rows; make_art redraws the same design at 64 and 128 pixels.
#pragma once

#include <array>
#include <utility>

#include "palette.h"

namespace art {

inline constexpr std::array<const char*, 32> kIconRows = {
    "................................", "................................",
    "...............gkg..............", ".............gkkkkkg............",
    "..........gkkkkkkkkkkkg.........", "........gkkkkkkkkkkkkkkkg.......",
    ".....gkkkkkkkkkkkkkkkkkkkkkg....", "..gkkkkkkkkkkkkkyyyyyyyyyyykkkg.",
    ".....gkkkkkkkkkkkkkkkkkkkkyg....", "........gkkkkkkkkkkkkkkkg.y.....",
    ".........kkkkkkkkkkkkkkk..y.....", ".........kkkkkkkkkkkkkkk..y.....",
    ".........kkkkkkkkkkkkkkk..y.....", ".........kkkkkkkkkkkkkkk..y.....",
    ".........kkkkkkkkkkkkkkk.yyy....", ".........ggggggggggggggg.yyy....",
    ".........................yyy....", "................................",
    "..s............rr............s..", "..sssssssssssssrrsssssssssssss..",
    "..sswwwwwwwwwwwrrwwwwwwwwwwwss..", "..sswwwwwwwwwwwrrwwwwwwwwwwwss..",
    "..sswggggggggwwrrwwggggggggwss..", "..sswwwwwwwwwwwrrwwwwwwwwwwwss..",
    "..sswggggggggwwrrwwggggggggwss..", "..sswwwwwwwwwwwrrwwwwwwwwwwwss..",
    "..sssssssssssssrrsssssssssssss..", "..s..........rrrrrr..........s..",
    ".............rr..rr.............", "................................",
    "................................", "................................",
};

// What each letter of the rows is; any other letter is transparent.
inline constexpr std::array<std::pair<char, QRgb>, 6> kIconColours = {{
    {'k', pal::night},
    {'g', pal::slate},
    {'s', pal::mist},
    {'w', pal::white},
    {'y', pal::lemon},
    {'r', pal::red},
}};

}  // namespace art
