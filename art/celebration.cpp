// The clear picture (bak3.bmp): caps thrown in the air, petals and confetti, cheering graduates,
// on the key colour for the overlay. It is only ever shown with the overlay 51 window pixels to
// the left: its own x 0-25 lie beyond the window, its right edge ends inside it, and the snow
// window covers x 176 on over the upper half. So everything stays between x 26 and 195, whole.
#include <cmath>

#include "art/artwork.h"
#include "art/hall.h"
#include "art/lettering.h"
#include "art/nature.h"
#include "art/palette.h"
#include "art/people.h"

namespace art {
namespace {

using namespace pal;

// The middle of what shows once the overlay is shifted 25 pixels left and the snow window
// covers the top right quarter.
constexpr int kLetteringCentre = 100;
// Nothing drawn right of this: the picture's right edge ends inside the window.
constexpr int kRight = 195;

// A mortarboard turned by `turn` (in steps of about 15 degrees), on its own outlined layer.
Canvas mortarboard(int turn) {
    Canvas layer(24, 22);
    const double angle = turn * 0.26;
    const auto at = [&](double x, double y) {
        return QPoint(
            12 + static_cast<int>(std::lround(x * std::cos(angle) - y * std::sin(angle))),
            10 + static_cast<int>(std::lround(x * std::sin(angle) + y * std::cos(angle))));
    };
    layer.polygon({at(-5, 0), at(5, 0), at(5, 5), at(-5, 5)}, ink);      // the skull cap
    layer.polygon({at(-10, 0), at(0, -4), at(10, 0), at(0, 4)}, night);  // the board
    layer.line(at(-8, -1).x(), at(-8, -1).y(), at(-1, -3).x(), at(-1, -3).y(), steel);
    const QPoint button = at(0, 0), tassel = at(7, 6);
    layer.line(button.x(), button.y(), at(7, 1).x(), at(7, 1).y(), lemon);
    layer.line(at(7, 1).x(), at(7, 1).y(), tassel.x(), tassel.y(), amber);
    layer.px(button.x(), button.y(), lemon);
    layer.outline(ink, false);
    return layer;
}

// Graduates from behind along the bottom edge, arms thrown up.
void crowd(Canvas& c, Random& random) {
    // From the right, so that the last graduate ends whole, raised hands and all, at kRight;
    // the first keeps clear of the bottom-left pixel, which holds the key colour.
    for (int x = kRight - 27; x > 24; x -= 22) {
        const int unit = 12 + random.range(0, 2);
        const int top = 112 + random.range(0, 6);
        Canvas layer(60, 60);
        const int cx = 30;
        for (const int side : {-1, 1}) {
            if (random.chance(30)) continue;  // a hand still holding on to something
            const int lift = random.range(0, 6);
            const int hand_x = cx + side * (unit + random.range(2, 6)), hand_y = 4 + lift;
            layer.polygon({{cx + side * (unit - 5), 34},
                           {cx + side * (unit + 2), 34},
                           {hand_x + side * 3, hand_y + 5},
                           {hand_x - side * 3, hand_y + 5}},
                          side < 0 ? steel : navy);
            layer.ellipse(hand_x, hand_y + 2, 3, 3, skin);
            layer.hline(hand_x - 2, hand_x + 2, hand_y + 5, white);  // the shirt cuff
        }
        layer.outline();
        const Canvas person = back_view(some_graduate(random), unit, 30);
        layer.blit(person, cx - unit - 1, 22);
        c.blit(layer, x - cx + random.range(-3, 0), top - 22);
    }
}

void title(Canvas& c) {
    Canvas word = lettering(QStringLiteral("卒業おめでとう！"), {Face::gothic, 16, true}, lemon);
    word.outline(orange, false);
    word.outline(night, true);
    c.blit(word, kLetteringCentre - word.width() / 2, 8);
}

}  // namespace

Canvas celebration_picture() {
    Canvas c(kPictureWidth, kPictureHeight, kKey);
    Random random(52);
    // Confetti and petals first, so that caps and people stay in front.
    static constexpr QRgb confetti[] = {red, lemon, aqua, leaf, amber, white};
    for (int i = 0; i < 40; ++i) {
        const int x = random.range(26, kRight - 1), y = random.range(0, 120);
        const QRgb colour = confetti[random.range(0, 5)];
        c.px(x, y, colour);
        c.px(x + random.range(0, 1), y + 1, colour);
    }
    scatter_petals(c, random, 26, 0, kRight - 26, 125, 90);
    // Caps thrown up: placed by hand so that none hides the lettering or the snow window.
    static constexpr int caps[][3] = {{46, 42, -2}, {78, 58, 1},   {108, 36, 3}, {138, 52, -1},
                                      {160, 30, 2}, {104, 98, -3}, {60, 80, 4},  {150, 84, 0}};
    for (const auto& [x, y, turn] : caps) {
        const Canvas cap = mortarboard(turn);
        c.blit(cap, x - cap.width() / 2, y - cap.height() / 2);
    }
    title(c);
    crowd(c, random);
    return c;
}

}  // namespace art
