// Draws the six scene pictures of the cg folder (200 x 150, shown doubled).
#include <cmath>
#include <cstdio>
#include <string>

#include "bmp_writer.h"

namespace {

using art::Bitmap;
using art::Rgb;

constexpr int kWidth = 200;
constexpr int kHeight = 150;

// Blends channel by channel in a straight line, truncating: t = 0 gives a, t = 1 gives b, and from
// 200 to 100 at t = 0.5 gives 200 + (-100) * 0.5 = 150.
Rgb mix(Rgb a, Rgb b, double t) {
    const auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Row y gets t = (y - y0) / (y1 - y0), so the last row stops just short of `bottom`: from 0 to
// 100, row 99 uses t = 0.99.
void vertical_gradient(Bitmap& bmp, int y0, int y1, Rgb top, Rgb bottom) {
    for (int y = y0; y < y1; ++y)
        bmp.fill_rect(0, y, bmp.width(), y + 1, mix(top, bottom, double(y - y0) / (y1 - y0)));
}

// Scans the bounding square and keeps pixels whose squared distance from the centre is at most r
// squared.
void disc(Bitmap& bmp, int cx, int cy, int r, Rgb c) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) bmp.set(x, y, c);
}

// The school gate in spring: the title picture.
Bitmap gate() {
    Bitmap bmp(kWidth, kHeight, {0, 0, 0});
    vertical_gradient(bmp, 0, 100, {120, 180, 255}, {220, 240, 255});
    vertical_gradient(bmp, 100, kHeight, {150, 200, 120}, {90, 150, 70});
    bmp.fill_rect(30, 40, 170, 100, {235, 230, 215});  // school building
    // Windows every 18 pixels from x = 40: seven of them, at 40, 58, ... 148, each 10 wide.
    for (int x = 40; x < 165; x += 18) bmp.fill_rect(x, 50, x + 10, 62, {110, 150, 200});
    for (int x = 40; x < 165; x += 18) bmp.fill_rect(x, 72, x + 10, 84, {110, 150, 200});
    bmp.fill_rect(92, 26, 108, 40, {235, 230, 215});  // clock tower
    disc(bmp, 100, 33, 5, {255, 255, 255});
    // Multiples taken modulo the width scatter the blossoms along the grass; y cycles through 95
    // to 114 and the radius through 4, 5 and 6.
    for (int i = 0; i < 40; ++i)  // cherry blossoms
        disc(bmp, (i * 37) % kWidth, 95 + (i * 13) % 20, 4 + i % 3, {255, 190, 210});
    return bmp;
}

// The ceremony hall: stage, banner and the rows of chairs.
Bitmap hall(Rgb curtain) {
    Bitmap bmp(kWidth, kHeight, {0, 0, 0});
    vertical_gradient(bmp, 0, 90, {200, 170, 120}, {170, 130, 80});
    bmp.fill_rect(20, 10, 180, 70, curtain);
    bmp.fill_rect(60, 16, 140, 30, {255, 255, 255});  // banner
    bmp.fill_rect(0, 70, kWidth, 78, {120, 80, 40});  // stage edge
    vertical_gradient(bmp, 78, kHeight, {150, 110, 70}, {110, 75, 45});
    // Chair rows start at y = 95, 109, 123 and 137.
    for (int y = 95; y < kHeight; y += 14)
        for (int x = 6; x < kWidth; x += 16) bmp.fill_rect(x, y, x + 10, y + 8, {60, 60, 90});
    return bmp;
}

// The diploma held up in both hands.
Bitmap diploma() {
    Bitmap bmp(kWidth, kHeight, {250, 240, 215});
    bmp.fill_rect(20, 12, 180, 138, {255, 252, 240});
    bmp.fill_rect(20, 12, 180, 16, {180, 150, 60});
    bmp.fill_rect(20, 134, 180, 138, {180, 150, 60});
    for (int y = 34; y < 120; y += 12) bmp.fill_rect(40, y, 160, y + 3, {60, 60, 60});
    disc(bmp, 150, 118, 10, {210, 40, 40});  // seal
    return bmp;
}

// The speaker at the lectern; the flat backdrop colour is what the overlay keys out.
Bitmap speech(Rgb backdrop, bool bowing) {
    Bitmap bmp(kWidth, kHeight, backdrop);
    // Bowing lowers the head by 15 pixels, and the hair and uniform move down with it.
    const int head_y = bowing ? 70 : 55;
    disc(bmp, 100, head_y, 14, {250, 220, 190});
    bmp.fill_rect(86, head_y - 14, 114, head_y - 4, {40, 30, 30});  // hair
    bmp.fill_rect(80, head_y + 14, 120, 130, {30, 40, 90});         // uniform
    bmp.fill_rect(70, 100, 130, kHeight, {140, 90, 50});            // lectern
    return bmp;
}

// The clear picture: the graduates leave under falling petals.
Bitmap cleared() {
    // Petals stay above row 120 and the white band starts at x = 40, so the bottom-left corner
    // keeps the magenta fill.
    Bitmap bmp(kWidth, kHeight, {255, 0, 255});
    for (int i = 0; i < 60; ++i) disc(bmp, (i * 53) % kWidth, (i * 29) % 120, 3, {255, 180, 200});
    bmp.fill_rect(40, 120, 160, 140, {255, 255, 255});
    for (int x = 50; x < 150; x += 14) bmp.fill_rect(x, 124, x + 8, 136, {230, 60, 90});
    return bmp;
}

}  // namespace

// Takes exactly one argument, the folder; returns 2 on bad usage and 1 at the first file that
// cannot be saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CG_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // Every picture is drawn before any file is written.
    const struct {
        const char* name;
        Bitmap picture;
    } pictures[] = {
        {"bak2.bmp", gate()},
        {"bak.bmp", hall({150, 20, 40})},
        {"bak3.bmp", cleared()},
        {"syosyo.bmp", diploma()},
        {"touji1.bmp", speech({0, 255, 0}, false)},
        {"touji2.bmp", speech({0, 255, 0}, true)},
    };
    for (const auto& p : pictures) {
        // Stops at the first failure, so files saved before it stay in the folder.
        if (!p.picture.save(folder + "/" + p.name)) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), p.name);
            return 1;
        }
    }
    return 0;
}
