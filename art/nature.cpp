// Blossom clouds built from ragged clumps, each lit from the top left; loose petals.
#include "art/nature.h"

#include <algorithm>
#include <vector>

#include "art/palette.h"

namespace art {

Canvas blossom_canopy(Random& random, int rx, int ry) {
    Canvas layer(rx * 2 + 12, ry * 2 + 12);
    const int cx = rx + 6, cy = ry + 6;
    // Clumps of blossom with ragged rims, each shaded by where its pixels face: light pink and
    // pale towards the top left, deep pink away from it, the bands meeting in a dither. Clumps
    // nearer the bottom are drawn first and sit behind.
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
        for (int y = -k.r - 1; y <= k.r + 1; ++y)
            for (int x = -k.r - 1; x <= k.r + 1; ++x) {
                // A rim that wanders by a pixel or two, never a clean circle.
                const int reach = k.r * k.r + random.range(-k.r, k.r);
                if (x * x + y * y * 5 / 4 > reach) continue;
                // Where the pixel faces: -4 towards the light at the top left, +4 away.
                const int facing = (x + y) * 4 / (2 * k.r + 1);
                const bool odd = (k.x + x + k.y + y) % 2 != 0;
                const bool rim = x * x + y * y * 5 / 4 > reach - 2 * k.r;
                QRgb colour = pal::pink;
                if (facing <= -2)
                    colour = pal::skin;
                else if (facing == -1)
                    colour = odd ? pal::skin : pal::pink;
                else if (facing == 2)
                    colour = odd ? pal::pink : pal::rose;
                else if (facing >= 3)
                    colour = pal::rose;
                // The shaded rim parts the clump from the one behind it.
                if (rim && facing >= 1) colour = facing >= 3 ? pal::plum : pal::rose;
                layer.px(k.x + x, k.y + y, colour);
            }
        // A few open flowers catch the light; a shadow or two deep inside.
        for (int f = 0; f < 3; ++f)
            layer.px(k.x + random.range(-k.r / 2, k.r / 4), k.y + random.range(-k.r / 2, k.r / 4),
                     pal::white);
        layer.px(k.x + random.range(1, k.r / 2), k.y + random.range(1, k.r / 2), pal::plum);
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
