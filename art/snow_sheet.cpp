// yuki: snow falling past a window of the hall on a grey winter day, three frames that loop. Each
// flake class falls a whole number of pixels a frame and repeats every three steps, so frame 2
// flows into frame 0.
#include "art/palette.h"
#include "art/random.h"
#include "art/sheets.h"

namespace art {
namespace {

using namespace pal;

constexpr int kWidth = 50, kHeight = 100, kFrames = 3;

// Far flakes fall slowly and are small; near ones fall fast and are larger.
struct FlakeClass {
    int step, size, count;
    QRgb colour;
};
constexpr FlakeClass kClasses[] = {
    {5, 1, 3, mist}, {7, 1, 3, mist}, {9, 2, 2, white}, {11, 2, 2, white}, {13, 3, 2, white}};

// An overcast daytime sky, darkest overhead and pale towards the snowy ground, as the hall
// beside it is lit by day.
void window_view(Canvas& c) {
    c.rect(0, 0, kWidth, 34, steel);
    c.dither(0, 34, kWidth, 6, steel, slate);
    c.rect(0, 40, kWidth, 34, slate);
    c.dither(0, 74, kWidth, 6, slate, mist);
    c.rect(0, 80, kWidth, kHeight - 80, mist);
    // Far hills grey in the falling snow, a near hill and a pine under the snow.
    c.ellipse(40, 82, 26, 6, slate);
    c.ellipse(12, 104, 34, 14, mist);
    c.ellipse(44, 108, 22, 14, white);
    c.polygon({{33, 70}, {26, 88}, {40, 88}}, forest);
    c.polygon({{33, 70}, {30, 78}, {36, 78}}, white);
    c.polygon({{28, 84}, {38, 84}, {40, 88}, {26, 88}}, mist);
    c.rect(32, 88, 2, 4, umber);
}

void flake(Canvas& c, int x, int y, int size, QRgb colour) {
    if (size == 1) return c.px(x, y, colour);
    if (size == 2) return c.rect(x, y, 2, 2, colour);
    c.hline(x - 1, x + 1, y, colour);
    c.vline(x, y - 1, y + 1, colour);
    c.px(x, y, white);
}

// Drawn last, so that flakes pass behind it: the window's frame.
void window_frame(Canvas& c) {
    c.rect(0, 0, kWidth, 2, wood), c.rect(0, kHeight - 2, kWidth, 2, bark);
    c.rect(0, 0, 2, kHeight, wood), c.rect(kWidth - 2, 0, 2, kHeight, bark);
    c.hline(2, kWidth - 3, 2, bark);
    c.vline(2, 2, kHeight - 3, bark);
}

Canvas frame(int k) {
    Canvas c(kWidth, kHeight);
    window_view(c);
    Random random(1999);
    for (const FlakeClass& cls : kClasses) {
        const int period = cls.step * kFrames;
        for (int i = 0; i < cls.count; ++i) {
            const int x = random.range(3, kWidth - 4), y0 = random.range(0, period - 1);
            const int sway = random.range(0, kFrames - 1);
            // A flake sways one pixel in one frame of the three, and is back for the loop.
            const int dx = k == sway ? 1 : 0;
            for (int y = (y0 + k * cls.step) % period - period; y < kHeight + 2; y += period)
                flake(c, x + dx, y, cls.size, cls.colour);
        }
    }
    window_frame(c);
    return c;
}

}  // namespace

Canvas snow_sheet() {
    std::vector<Canvas> frames;
    for (int k = 0; k < kFrames; ++k) frames.push_back(frame(k));
    return side_by_side(frames);
}

}  // namespace art
