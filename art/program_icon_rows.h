// The program icon's design, 32 x 32: a mortarboard over a rolled-out diploma, one letter a
// pixel, shaded in six colours as its larger versions are: the board's far half and the cap's
// left in the light, an edge of light along them, the rolled ends round. The window draws
// these rows with the six colours below; make_art redraws the design at 64 and 128 pixels.
#pragma once

#include <array>
#include <utility>

#include "art/palette.h"

namespace art {

inline constexpr std::array<const char*, 32> kIconRows = {
    "................................", "..............kkkk..............",
    "...........kkkggnnkkk...........", "........kkkggnnnnnnnnkkk........",
    ".....kkkggnnnnnnnnnnnnnnkkk.....", "..kkkggnnnnnnnnnnnnnnnnnnnnkkk..",
    ".kggnnnnnnnnnnnnyynnnnnnnnnnnnk.", "..kkkkkkkkkkkkkkkyyyyyyyyykkkk..",
    ".....kkkkkkkkkkkkkkkkkkkkykk....", "........knnnnnnnkkkkkkkkkykk....",
    "........knnnnnnnkkkkkkkkkyk.....", "........knnnnnnnkkkkkkkkkyk.....",
    "........knnnnnnnkkkkkkkkkyk.....", "........kgnnnnnnkkkkkkkkyyyk....",
    "........kgnnnnnnkkkkkkkkyyyk....", "........kkgggnnnnnkkkkkkyyyk....",
    "..........kkkkkkkkkkkkk.kkk.....", "kkkk...........kk...........kkkk",
    "kwgkkkkkkkkkkkkrrkkkkkkkkkkkkwgk", "kwgkwwwwwwwwwwkrrkwwwwwwwwwwkwgk",
    "kwgkyyyyyyyyyykrrkyyyyyyyyyykwgk", "kwgkwwwwwwwwwwkrrkwwwwwwwwwwkwgk",
    "kwgkwwggggggwwkrrkwwggggggwwkwgk", "kwgkwwwwwwwwwwkrrkwwwwwwwwwwkwgk",
    "kwgkwwggggggwwkrrkwwggggggwwkwgk", "kwgkwwwwwwwwwwkrrkwwwwwwwwwwkwgk",
    "kwgkyyyyyyyykkrrrrkkyyyyyyyykwgk", "kwgkkkkkkkkkrrkrrkrrkkkkkkkkkwgk",
    "kggk.......krrrkkrrrk.......kggk", "kkkk......krrrk..krrrk......kkkk",
    "..........kkrk....krkk..........", "...........kk......kk...........",
};

// What each letter of the rows is; any other letter is transparent.
inline constexpr std::array<std::pair<char, QRgb>, 6> kIconColours = {{
    {'k', pal::night},
    {'n', pal::navy},
    {'g', pal::steel},
    {'w', pal::white},
    {'y', pal::lemon},
    {'r', pal::red},
}};

}  // namespace art
