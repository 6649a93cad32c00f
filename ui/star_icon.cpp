// The star drawn from its rows: "." lets the button face through, "#" black, "o" yellow.
#include "ui/star_icon.h"

#include <array>

#include "ui/pixel_art.h"

namespace sotsugyo::ui {

QIcon star_icon() {
    static constexpr std::array<const char*, 16> rows = {
        "................", ".....##.........", "....####........", "....#oo##.......",
        "...##ooo#####...", ".###oooooooo##..", ".#oooooooo####..", ".#oooooooo#.....",
        "..##ooooooo#....", "...#oooooooo##..", "...#ooo##oooo##.", "...#oo####oooo#.",
        "...####...#####.", "...##...........", "................", "................",
    };
    return pixel_icon(draw_rows(rows, {{'#', qRgb(0, 0, 0)}, {'o', qRgb(255, 255, 0)}}));
}

}  // namespace sotsugyo::ui
