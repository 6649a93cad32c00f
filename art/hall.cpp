// The gymnasium at the ceremony: red and white curtains, the banner, the lectern with the
// principal's chair beside it, calm seats and the piano.
#include "art/hall.h"

#include <QString>

#include "art/lettering.h"
#include "art/palette.h"
#include "art/people.h"
#include "art/random.h"

namespace art {
namespace {

using namespace pal;

constexpr int kOpeningLeft = 14, kOpeningRight = 186, kOpeningTop = 6;

// The front wall of the gymnasium: light wooden panels.
void wall(Canvas& c) {
    c.rect(0, 0, kPictureWidth, 100, sand);
    for (int x = 0; x < kPictureWidth; x += 20) c.vline(x, 0, 99, clay);
    c.rect(0, 0, kPictureWidth, 2, wood);
    // The proscenium's frame.
    c.rect(kOpeningLeft - 3, kOpeningTop - 3, kOpeningRight - kOpeningLeft + 6, 3, cream);
    c.rect(kOpeningLeft - 3, kOpeningTop, 3, kStageFloor - kOpeningTop, cream);
    c.rect(kOpeningRight, kOpeningTop, 3, kStageFloor - kOpeningTop, cream);
    c.hline(kOpeningLeft - 3, kOpeningRight + 2, kOpeningTop - 1, white);
}

// The back of the stage: dark wooden boards.
void backdrop(Canvas& c) {
    c.rect(kOpeningLeft, kOpeningTop, kOpeningRight - kOpeningLeft, kStageFloor - kOpeningTop,
           bark);
    for (int x = kOpeningLeft + 6; x < kOpeningRight; x += 12)
        c.vline(x, kOpeningTop, kStageFloor - 1, umber);
}

// Heavy red curtains gathered at both sides, and the valance with its folds.
void curtains(Canvas& c) {
    static constexpr QRgb folds[] = {red, red, crimson, crimson, red, scarlet, red, crimson};
    for (int i = 0; i < 20; ++i) {
        const QRgb fold = folds[i % 8];
        c.vline(kOpeningLeft + i, kOpeningTop, kStageFloor - 1, fold);
        c.vline(kOpeningRight - 1 - i, kOpeningTop, kStageFloor - 1, folds[(i + 3) % 8]);
    }
    // Tie-backs gather each curtain a third of the way up.
    for (const int x : {kOpeningLeft, kOpeningRight - 20}) c.rect(x, 58, 20, 2, amber);
    c.rect(kOpeningLeft, kOpeningTop, kOpeningRight - kOpeningLeft, 9, crimson);
    for (int x = kOpeningLeft; x < kOpeningRight; x += 2)
        c.px(x, kOpeningTop + 2 + (x / 2) % 3, red);
    for (int x = kOpeningLeft; x < kOpeningRight; ++x) {
        const int sag = (x - kOpeningLeft) % 24;
        const int depth = sag < 12 ? sag / 4 : (23 - sag) / 4;
        c.vline(x, kOpeningTop + 9, kOpeningTop + 9 + depth, crimson);
        c.px(x, kOpeningTop + 10 + depth, umber);
    }
    c.hline(kOpeningLeft, kOpeningRight - 1, kOpeningTop + 1, amber);  // a gold cord
}

// The white banner with the ceremony's name, a paper rosette at each end.
void banner(Canvas& c) {
    const int x = 50, y = 22, w = 100, h = 18;
    c.rect(x, y, w, h, white);
    c.hline(x, x + w - 1, y + h, mist);
    c.rect(x - 1, y - 1, w + 2, 1, umber);
    const Canvas words = lettering(QStringLiteral("卒業証書授与式"), {Face::gothic, 12}, night);
    c.blit(words, x + (w - words.width()) / 2, y + (h - words.height()) / 2);
    for (const int rx : {x, x + w}) {
        c.ellipse(rx, y + 2, 4, 4, red);
        c.ellipse(rx, y + 2, 2, 2, white);
        c.vline(rx - 2, y + 6, y + 12, red);
        c.vline(rx + 2, y + 6, y + 10, white);
    }
}

// The national flag and the school's flag on their poles, at the back on either side.
void flags(Canvas& c) {
    for (const int x : {36, 164}) {
        c.vline(x, 44, kStageFloor - 5, amber);
        c.px(x, 43, lemon);
    }
    c.rect(37, 46, 15, 10, white);
    c.hline(37, 51, 55, mist);
    c.ellipse(44, 50, 2, 2, red);
    c.rect(149, 46, 15, 18, plum);
    c.vline(149, 46, 63, rose);
    c.ellipse(156, 53, 3, 3, amber);
    c.ellipse(156, 53, 1, 1, plum);
    for (int x = 149; x < 164; x += 2) c.px(x, 64, amber);
}

// The principal's chair beside the lectern: a tall back of red velvet in a wooden frame.
constexpr int kChairX = 131, kChairTop = 40;
void chair(Canvas& c) {
    Canvas layer(24, kStageFloor - kChairTop);
    layer.ellipse(12, 6, 10, 6, wood);
    layer.rect(2, 6, 21, layer.height() - 6, wood);
    layer.ellipse(12, 7, 8, 4, crimson);
    layer.rect(4, 7, 17, 26, crimson);
    layer.vline(5, 7, 31, red), layer.hline(9, 15, 4, red);  // light on the velvet
    layer.vline(3, 6, layer.height() - 1, sand);
    layer.vline(22, 6, layer.height() - 1, bark);
    layer.outline();
    c.blit(layer, kChairX - 12, kChairTop);
}

// Flowers banked low along the front of the stage, before the chair, as ceremonies have them.
void flowers(Canvas& c) {
    Canvas layer(44, 16);
    layer.rect(6, 11, 32, 5, night);  // a black lacquered stand
    layer.hline(6, 37, 11, ink);
    layer.ellipse(22, 8, 20, 5, green);
    layer.ellipse(19, 6, 15, 3, leaf);
    Random random(7);
    static constexpr QRgb blossoms[] = {pink, white, lemon, pink, red, white, pink, amber};
    for (int i = 0; i < 22; ++i) {
        const int x = random.range(4, 39), y = random.range(3, 10);
        const QRgb colour = blossoms[i % 8];
        layer.ellipse(x, y, 2, 1, colour);
        layer.px(x, y, colour == white ? lemon : outline_shade(colour));
    }
    layer.outline();
    c.blit(layer, kChairX - 22, kStageFloor - layer.height());
}

// A grand piano on the floor at the front right, its lid raised towards the hall: it stands
// where a seated crowd would otherwise run into the picture's right edge.
void piano(Canvas& c) {
    Canvas layer(kPictureWidth - kSeatsRight, 50);
    const int x0 = 5, top = 4;  // the lid's lower end, the lid's top
    layer.polygon({{x0, top + 16}, {40, top + 16}, {40, top}, {x0 + 16, top + 3}}, ink);  // lid
    layer.line(x0 + 1, top + 15, x0 + 16, top + 4, steel);
    layer.line(x0 + 17, top + 3, 39, top + 1, navy);
    layer.line(26, top + 15, 24, top + 6, slate);     // the prop
    layer.rect(x0 + 2, top + 16, 40 - x0, 2, amber);  // the golden frame inside
    layer.polygon({{x0 + 2, top + 18}, {40, top + 18}, {40, top + 27}, {x0 + 3, top + 27}}, night);
    layer.ellipse(x0 + 3, top + 22, 3, 5, night);
    layer.hline(x0 + 1, 39, top + 18, steel);  // the case's rim in the light
    layer.hline(x0 + 6, 30, top + 20, ink);
    for (const int x : {x0 + 5, 34}) {
        layer.rect(x, top + 28, 2, 11, night);
        layer.px(x, top + 39, amber);
    }
    layer.vline(x0 + 5, top + 28, top + 38, ink);
    layer.rect(21, top + 28, 3, 8, night);  // the pedals' lyre
    layer.hline(20, 24, top + 36, amber);
    layer.outline();
    c.blit(layer, kSeatsRight, 92);
}

void stage_floor(Canvas& c) {
    c.rect(kOpeningLeft, kStageFloor - 4, kOpeningRight - kOpeningLeft, 4, wood);
    c.hline(kOpeningLeft, kOpeningRight - 1, kStageFloor - 4, clay);
    c.hline(kOpeningLeft, kOpeningRight - 1, kStageFloor - 2, sand);
    c.rect(0, kStageFloor, kPictureWidth, 2, bark);
}

// The red-and-white curtain along the front of the stage.
void apron(Canvas& c) {
    const int top = kStageFloor + 2, bottom = 101;
    for (int x = 0; x < kPictureWidth; ++x) {
        const bool white_stripe = (x / 7) % 2 == 1;
        c.vline(x, top, bottom, white_stripe ? white : red);
        if (x % 7 == 6) c.vline(x, top, bottom, white_stripe ? mist : crimson);
    }
    c.hline(0, kPictureWidth - 1, top, crimson);
    c.hline(0, kPictureWidth - 1, bottom + 1, umber);
}

// The floor of the gymnasium in planks that recede towards the stage.
void floor(Canvas& c) {
    c.rect(0, 103, kPictureWidth, kPictureHeight - 103, sand);
    for (const int y : {106, 110, 115, 121, 128, 136, 145}) c.hline(0, kPictureWidth - 1, y, tan);
}

// Rows of graduates on folding chairs, seen from behind: a quiet pattern for the lower part.
void seats(Canvas& c) {
    struct Row {
        int top, unit, pitch;
    };
    static constexpr Row rows[] = {{101, 6, 11}, {110, 7, 12}, {121, 8, 14}, {134, 10, 17}};
    Random random(2024);
    for (const Row& row : rows) {
        const int aisle = 8 + row.unit;  // half the width of the middle aisle
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0;; ++i) {
                const int cx = kPictureWidth / 2 + side * (aisle + row.pitch / 2 + i * row.pitch);
                if (cx < -row.pitch || cx + row.unit + 1 > kSeatsRight) break;
                const int jitter = random.range(-1, 1);
                const Canvas person = back_view(some_graduate(random), row.unit, row.unit * 2);
                c.blit(person, cx - row.unit - 1 + jitter, row.top + random.range(0, 1));
                chair_back(c, cx, row.unit, row.top + row.unit * 2 + 1);
            }
        }
    }
}

}  // namespace

void draw_lectern(Canvas& c) {
    const int x = kLecternX - 13, w = 26;
    c.rect(x, kLecternTop + 3, w, kStageFloor - kLecternTop - 3, wood);
    c.rect(x + w - 4, kLecternTop + 3, 4, kStageFloor - kLecternTop - 3, bark);
    c.vline(x + 1, kLecternTop + 3, kStageFloor - 1, clay);
    c.rect(x - 2, kLecternTop, w + 4, 3, clay);
    c.hline(x - 2, x + w + 1, kLecternTop, sand);
    c.hline(x - 2, x + w + 1, kLecternTop + 3, umber);
    // The school's emblem: a gold cherry blossom in a ring.
    c.ellipse(kLecternX, kLecternTop + 11, 4, 4, amber);
    c.ellipse(kLecternX, kLecternTop + 11, 3, 3, wood);
    c.ellipse(kLecternX, kLecternTop + 11, 1, 1, lemon);
    c.hline(x, x + w - 1, kStageFloor - 1, umber);
    // A microphone on its gooseneck.
    c.line(kLecternX + 6, kLecternTop - 1, kLecternX + 4, kLecternTop - 6, night);
    c.rect(kLecternX + 3, kLecternTop - 8, 2, 3, ink);
}

Canvas hall(Principal principal) {
    Canvas c(kPictureWidth, kPictureHeight, sand);
    wall(c);
    backdrop(c);
    banner(c);
    flags(c);
    curtains(c);
    stage_floor(c);
    chair(c);
    if (principal == Principal::seated) c.blit(art::principal(false), kChairX - 14, kChairTop + 6);
    draw_lectern(c);
    flowers(c);
    apron(c);
    floor(c);
    seats(c);
    piano(c);
    return c;
}

}  // namespace art
