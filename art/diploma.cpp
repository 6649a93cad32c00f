// The diploma picture (syosyo.bmp): the certificate in its open folder, held up in the player's
// own hands, which come up from the picture's lower corners.
#include "art/artwork.h"
#include "art/hall.h"
#include "art/lettering.h"
#include "art/palette.h"
#include "art/seal.h"

namespace art {
namespace {

using namespace pal;

// The paper, and the folder's cover showing round it.
constexpr int kLeft = 32, kTop = 10, kWidth = 136, kHeight = 116;
constexpr int kMargin = 8;

// The hall behind, kept dark and plain so that the paper stands out.
void background(Canvas& c) {
    c.rect(0, 0, kPictureWidth, kPictureHeight, bark);
    for (int x = 6; x < kPictureWidth; x += 14) c.vline(x, 0, 96, umber);
    for (int x = 0; x < kPictureWidth; ++x) c.vline(x, 96, 110, (x / 7) % 2 ? cream : crimson);
    c.hline(0, kPictureWidth - 1, 96, umber);
    c.rect(0, 111, kPictureWidth, kPictureHeight - 111, umber);
}

// The folder: a red cover lit from the top left, its edges bevelled light and dark, a shine
// on its upper left, a gold line round the paper.
void folder(Canvas& c) {
    const int w = kWidth + 2 * kMargin, h = kHeight + 2 * kMargin;
    Canvas cover(w, h);
    cover.rect(0, 0, w, h, crimson);
    // The bevel: the top and left sides of the cover face the light, the others turn away.
    cover.polygon({{0, 0},
                   {w, 0},
                   {w - kMargin, kMargin},
                   {kMargin, kMargin},
                   {kMargin, h - kMargin},
                   {0, h}},
                  red);
    cover.hline(0, w - 1, 0, pink), cover.vline(0, 0, h - 1, pink);
    cover.hline(1, w - 1, h - 1, umber), cover.vline(w - 1, 1, h - 1, umber);
    cover.hline(2, w - 2, h - 2, bark);
    // A shine on the upper left, three short strokes across the bevel.
    for (const int i : {0, 3, 5}) cover.line(3 + i, 2, 2, 3 + i, white);
    cover.outline();
    c.blit(cover, kLeft - kMargin, kTop - kMargin);
    c.rect(kLeft - 3, kTop - 3, kWidth + 6, kHeight + 6, amber);
    c.hline(kLeft - 3, kLeft + kWidth + 2, kTop - 3, lemon);
    c.vline(kLeft - 3, kTop - 3, kTop + kHeight + 2, lemon);
    c.rect(kLeft - 2, kTop - 2, kWidth + 4, kHeight + 4, rust);
}

// The paper with its printed border and the text set in columns from the right.
void paper(Canvas& c) {
    c.rect(kLeft, kTop, kWidth, kHeight, white);
    c.hline(kLeft, kLeft + kWidth - 1, kTop, cream);  // the folder's lip shades its top
    c.vline(kLeft + kWidth - 1, kTop, kTop + kHeight - 1, cream);
    // The border: a double line with a blossom in each corner.
    for (const int inset : {4, 6}) {
        const QRgb line = inset == 4 ? sand : amber;
        c.hline(kLeft + inset, kLeft + kWidth - 1 - inset, kTop + inset, line);
        c.hline(kLeft + inset, kLeft + kWidth - 1 - inset, kTop + kHeight - 1 - inset, line);
        c.vline(kLeft + inset, kTop + inset, kTop + kHeight - 1 - inset, line);
        c.vline(kLeft + kWidth - 1 - inset, kTop + inset, kTop + kHeight - 1 - inset, line);
    }
    for (const int x : {kLeft + 5, kLeft + kWidth - 6})
        for (const int y : {kTop + 5, kTop + kHeight - 6}) {
            c.rect(x - 2, y, 5, 1, pink);
            c.rect(x, y - 2, 1, 5, pink);
            c.px(x, y, lemon);
        }

    // Columns from the right, each hung from the top line except the date and the name.
    const Letters body{Face::gothic, 12};
    constexpr int kPitch = 13;  // a character and the pixel between two
    const int top = kTop + 11;
    int right = kLeft + kWidth - 12;
    const auto column = [&](const QString& text, Letters letters, int column_top, int gap) {
        const Canvas words = vertical_lettering(text, letters, night, 1);
        c.blit(words, right - words.width(), column_top);
        right -= words.width() + gap;
    };
    // The title in the serif face, drawn twice a pixel apart: its upright strokes thicken as a
    // brush's do, its crossing strokes stay thin and apart.
    const Canvas title =
        vertical_lettering(QStringLiteral("卒業証書"), {Face::mincho, 19}, night, 2);
    c.blit(title, right - title.width() - 1, top + 3);
    c.blit(title, right - title.width(), top + 3);
    right -= title.width() + 1 + 9;
    column(QStringLiteral("右の者は本校の"), body, top, 4);
    column(QStringLiteral("課程を修了した"), body, top, 4);
    column(QStringLiteral("ことを証する"), body, top, 9);
    column(QStringLiteral("平成十一年三月"), body, top + 6, 7);
    const int name_top = top + 19;
    column(QStringLiteral("校長黒田源三"), body, name_top, 2);
    // The seal beside the name's last characters, not over them.
    const Canvas mark = seal(16);
    c.blit(mark, right - mark.width(), name_top + 6 * kPitch - 1 - mark.height());
}

// The player's left hand holding the folder's left side low down: the heel of the hand at the
// edge, the thumb laid up across the cover, the fingers behind it; the wrist and the sleeve
// come up from the picture's lower corner. The folder's edge is at kGrip in the layer.
constexpr QPoint kGrip(26, 20);
Canvas left_hand() {
    Canvas layer(48, 52);
    const int ex = kGrip.x(), ey = kGrip.y();
    // The sleeve of the black school jacket, from the picture's corner up to the wrist.
    layer.polygon({{0, 51}, {0, 34}, {ex - 14, ey + 8}, {ex - 2, ey + 18}, {14, 51}}, night);
    layer.line(0, 33, ex - 15, ey + 7, ink);  // its edge in the light
    // The white cuff where the hand comes out of the sleeve.
    layer.polygon({{ex - 16, ey + 8}, {ex - 10, ey + 1}, {ex + 1, ey + 12}, {ex - 4, ey + 18}},
                  white);
    layer.line(ex - 4, ey + 17, ex + 1, ey + 12, mist);
    // The hand, its heel round the folder's edge, lit on its upper left.
    layer.polygon({{ex - 11, ey + 4},
                   {ex - 7, ey - 6},
                   {ex + 1, ey - 9},
                   {ex + 5, ey - 3},
                   {ex + 4, ey + 8},
                   {ex - 2, ey + 13}},
                  skin);
    layer.polygon({{ex + 4, ey - 2}, {ex + 4, ey + 8}, {ex - 2, ey + 13}, {ex - 4, ey + 10}}, tan);
    layer.line(ex - 8, ey - 4, ex - 3, ey - 7, cream);
    // The thumb, laid up and in across the cover, its nail at the rounded tip.
    layer.polygon({{ex - 1, ey - 6}, {ex + 8, ey - 14}, {ex + 12, ey - 10}, {ex + 4, ey - 1}},
                  skin);
    layer.ellipse(ex + 10, ey - 12, 2, 2, skin);
    layer.line(ex + 3, ey - 2, ex + 11, ey - 10, tan);
    layer.line(ex, ey - 6, ex + 8, ey - 13, cream);
    layer.px(ex + 10, ey - 13, pink), layer.px(ex + 11, ey - 12, pink);
    layer.outline();
    return layer;
}

}  // namespace

Canvas diploma_picture() {
    Canvas c(kPictureWidth, kPictureHeight);
    background(c);
    folder(c);
    paper(c);
    const Canvas left = left_hand();
    const int grip_y = kTop + kHeight - 2;
    c.blit(left, kLeft - kMargin - kGrip.x(), grip_y - kGrip.y());
    const int mirrored_grip = left.width() - 1 - kGrip.x();
    c.blit(left, kLeft + kWidth + kMargin - 1 - mirrored_grip, grip_y - kGrip.y(), true);
    return c;
}

}  // namespace art
