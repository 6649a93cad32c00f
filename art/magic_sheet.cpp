// magic: a circle of light opens at the stage's edge, then rises in a pillar and scatters stars.
#include <cmath>
#include <initializer_list>

#include "art/palette.h"
#include "art/random.h"
#include "art/sheets.h"

namespace art {
namespace {

using namespace pal;

constexpr int kCx = kCommandAimX, kCy = 40, kRx = 32, kRy = 10;

// A four-pointed sparkle of radius r.
void sparkle(Canvas& c, int x, int y, int r, QRgb colour) {
    c.hline(x - r, x + r, y, colour);
    c.vline(x, y - r, y + r, colour);
    if (r > 2) c.px(x, y, white);
}

// A five-pointed star drawn pixel by pixel, small (7), middle (9) or large (11) across, in
// its colour with a white glint, outlined in its darker shade.
void star(Canvas& c, int x, int y, int size, QRgb colour) {
    // clang-format off
    static constexpr std::initializer_list<const char*> small = {
        "...X...",
        "..XoX..",
        "XXXoXXX",
        ".XXXXX.",
        "..XXX..",
        ".XX.XX.",
        ".X...X.",
    };
    static constexpr std::initializer_list<const char*> middle = {
        "....X....",
        "...XoX...",
        "...XoX...",
        "XXXXoXXXX",
        ".XXXXXXX.",
        "..XXXXX..",
        "..XXXXX..",
        ".XXX.XXX.",
        ".XX...XX.",
    };
    static constexpr std::initializer_list<const char*> large = {
        ".....X.....",
        "....XoX....",
        "....XoX....",
        "...XXoXX...",
        "XXXXXoXXXXX",
        ".XXXXXXXXX.",
        "..XXXXXXX..",
        "...XXXXX...",
        "..XXXXXXX..",
        ".XXXX.XXXX.",
        ".XX.....XX.",
    };
    // clang-format on
    const auto& rows = size >= 11 ? large : size >= 9 ? middle : small;
    Canvas shape = draw_sprite({rows, {{'X', colour}, {'o', white}}});
    Canvas layer(shape.width() + 2, shape.height() + 2);
    layer.blit(shape, 1, 1);
    layer.outline();
    c.blit(layer, x - layer.width() / 2, y - layer.height() / 2);
}

// The circle seen at a slant: two rings, a six-pointed star between them, marks round the rim.
void circle(Canvas& c, bool bright) {
    const QRgb outer = bright ? white : aqua, inner = bright ? aqua : sky;
    c.ring(kCx, kCy, kRx, kRy, 2, outer);
    c.ring(kCx, kCy, kRx - 1, kRy - 1, 1, bright ? aqua : white);
    c.ring(kCx, kCy, kRx - 5, kRy - 2, 1, inner);
    for (int turn = 0; turn < 2; ++turn) {
        std::vector<QPoint> tri;
        for (int i = 0; i < 3; ++i) {
            const double angle = turn * 3.14159 + i * 2.0944 - 1.5708;
            tri.push_back({kCx + static_cast<int>(std::lround((kRx - 6) * std::cos(angle))),
                           kCy + static_cast<int>(std::lround((kRy - 2) * std::sin(angle)))});
        }
        for (int i = 0; i < 3; ++i)
            c.line(tri[i].x(), tri[i].y(), tri[(i + 1) % 3].x(), tri[(i + 1) % 3].y(), outer);
    }
    for (int i = 0; i < 16; ++i) {
        const double angle = i * 0.3927;
        c.px(kCx + static_cast<int>(std::lround((kRx - 3) * std::cos(angle))),
             kCy + static_cast<int>(std::lround((kRy - 1) * std::sin(angle))), lemon);
    }
}

Canvas opening() {
    Canvas c = command_frame();
    circle(c, false);
    Random random(77);
    for (int i = 0; i < 10; ++i)
        sparkle(c, kCx + random.range(-36, kCommandRight - 2 - kCx), kCy - random.range(4, 26),
                random.range(1, 2), i % 2 ? aqua : white);
    return c;
}

Canvas rising() {
    Canvas c = command_frame();
    // The pillar of light in bands, brightest at its heart, motes rising inside it.
    c.rect(kCx - 20, 0, 40, kCy, sky);
    c.rect(kCx - 16, 0, 32, kCy, aqua);
    c.rect(kCx - 9, 0, 18, kCy, white);
    for (const auto& [x, y] :
         {std::pair{-13, 8}, std::pair{12, 18}, std::pair{-12, 27}, std::pair{13, 4}})
        sparkle(c, kCx + x, y, 1, white);
    circle(c, true);
    // Stars flung out on both sides, placed by hand so that none hides another and none comes
    // near the frame's right edge.
    static constexpr struct {
        int x, y, size;
        QRgb colour;
    } stars[] = {{26, 12, 11, lemon}, {82, 10, 9, pink}, {18, 36, 9, aqua}, {84, 34, 11, lemon},
                 {36, 25, 7, white},  {76, 23, 7, aqua}, {80, 56, 7, pink}, {20, 58, 7, lemon}};
    for (const auto& s : stars) star(c, s.x, s.y, s.size, s.colour);
    Random random(78);
    for (int i = 0; i < 10; ++i)
        sparkle(c, random.range(4, kCommandRight - 2), random.range(3, 66), random.range(1, 2),
                white);
    return c;
}

}  // namespace

Canvas magic_sheet() {
    return side_by_side({opening(), rising()});
}

}  // namespace art
