// Blossom clouds built from round clumps, each lit from the top left; loose petals.
#include "nature.h"

#include <algorithm>
#include <vector>

#include "palette.h"

namespace art {

Canvas blossom_canopy(Random& random, int rx, int ry) {
    Canvas layer(rx * 2 + 10, ry * 2 + 10);
    const int cx = rx + 5, cy = ry + 5;
    // Round clumps of blossom, each shaded on its own: a deep pink body, a lighter top left,
    // a few bright flowers. Clumps nearer the bottom are drawn first and sit behind.
    struct Clump {
        int x, y, r;
    };
    std::vector<Clump> clumps;
    const int count = rx * ry / 30 + 8;
    for (int i = 0; i < count; ++i) {
        int dx = 0, dy = 0;
        do {
            dx = random.range(-rx, rx), dy = random.range(-ry, ry);
        } while (dx * dx * ry * ry + dy * dy * rx * rx > rx * rx * ry * ry);
        const int r = random.range(5, 9);
        clumps.push_back({cx + dx * (rx - r) / rx, cy + dy * (ry - r) / ry, r});
    }
    std::sort(clumps.begin(), clumps.end(),
              [](const Clump& a, const Clump& b) { return a.y > b.y; });
    for (const Clump& k : clumps) {
        layer.ellipse(k.x, k.y, k.r, k.r - 1, pal::rose);
        layer.ellipse(k.x - 1, k.y - 1, k.r - 2, k.r - 3, pal::pink);
        layer.ellipse(k.x - k.r / 3, k.y - k.r / 3, k.r / 3, k.r / 3 - 1, pal::skin);
        for (int f = 0; f < 2; ++f)
            layer.px(k.x + random.range(-k.r / 2, k.r / 3), k.y + random.range(-k.r / 2, k.r / 3),
                     pal::white);
    }
    layer.outline(pal::plum, false);
    return layer;
}

void petal(Canvas& canvas, Random& random, int x, int y) {
    const QRgb light = random.chance(40) ? pal::white : pal::skin;
    const QRgb body = random.chance(70) ? pal::pink : pal::rose;
    switch (random.range(0, 3)) {
        case 0: canvas.px(x, y, light), canvas.px(x + 1, y, body); break;
        case 1: canvas.px(x, y, light), canvas.px(x, y + 1, body); break;
        case 2:
            canvas.px(x, y, light), canvas.px(x + 1, y, body), canvas.px(x + 1, y + 1, body);
            break;
        default:
            canvas.px(x + 1, y, light), canvas.px(x, y + 1, body), canvas.px(x + 1, y + 1, body);
            break;
    }
}

void scatter_petals(Canvas& canvas, Random& random, int x, int y, int w, int h, int count) {
    for (int i = 0; i < count; ++i)
        petal(canvas, random, x + random.range(0, w - 1), y + random.range(0, h - 1));
}

}  // namespace art
