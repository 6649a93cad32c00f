// A red seal as pressed on paper: 校長之印 cut white into a red square, read in columns from the
// right. The characters are drawn pixel by pixel with a red pixel between any two strokes: the
// certificate stretches the 30-pixel seal to 61 x 53, unevenly, and a face's hairlines and
// touching strokes would run together there.
#include "art/seal.h"

#include <initializer_list>

#include "art/palette.h"

namespace art {
namespace {

constexpr int kCell = 12;  // each character's square
constexpr int kGap = 2;    // red between the characters and round them

// clang-format off
constexpr std::initializer_list<const char*> kKou = {
    "..X......X..",
    "..X......X..",
    "..X...XXXXXX",
    "XXXXX.......",
    "..X....X..X.",
    ".XXX..X....X",
    "X.X.X.......",
    "..X...X...X.",
    "..X....X.X..",
    "..X.....X...",
    "..X....X.X..",
    "..X..XX...XX",
};
constexpr std::initializer_list<const char*> kChou = {
    "..XXXXXXXX..",
    "..X.........",
    "..XXXXXXX...",
    "..X.........",
    "..XXXXXXX...",
    "..X.........",
    "XXXXXXXXXXXX",
    "..X....X....",
    "..X...X.X...",
    "..X..X...X..",
    "..X.X.....X.",
    "..XX.......X",
};
constexpr std::initializer_list<const char*> kShi = {
    ".....X......",
    "......X.....",
    ".XXXXXXXXX..",
    "........X...",
    ".......X....",
    "......X.....",
    ".....X......",
    "....X.......",
    "...X........",
    "..XX........",
    ".X..XXX.....",
    "X......XXXXX",
};
constexpr std::initializer_list<const char*> kIn = {
    "...X........",
    "..X...XXXXX.",
    ".X....X...X.",
    ".X....X...X.",
    ".XXXX.X...X.",
    ".X....X...X.",
    ".X....X..XX.",
    ".X....X.....",
    ".XXXX.X.....",
    "......X.....",
    "......X.....",
    "......X.....",
};
// clang-format on

void character(Canvas& layer, std::initializer_list<const char*> rows, int x, int y) {
    layer.blit(draw_sprite({rows, {{'X', pal::white}}}), x, y);
}

}  // namespace

Canvas seal(int size) {
    Canvas layer(size, size, pal::red);
    if (size >= 2 * kCell + 3 * kGap) {
        const int left = (size - 2 * kCell - kGap) / 2;
        const int right = left + kCell + kGap;
        character(layer, kKou, right, left);
        character(layer, kChou, right, right);
        character(layer, kShi, left, left);
        character(layer, kIn, left, right);
    } else {
        // Too small for four characters: the last one alone still reads as a seal.
        const int at = (size - kCell) / 2;
        character(layer, kIn, at, at);
    }
    return layer;
}

Canvas seal_picture() {
    Canvas picture(30, 30, pal::white);
    picture.blit(seal(30), 0, 0);
    return picture;
}

}  // namespace art
