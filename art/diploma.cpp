// The diploma picture (syosyo.bmp): the certificate in its open folder, held out in two hands.
#include "artwork.h"
#include "hall.h"
#include "lettering.h"
#include "palette.h"
#include "seal.h"

namespace art {
namespace {

using namespace pal;

constexpr int kLeft = 48, kTop = 10, kWidth = 104, kHeight = 108;  // the paper

// The hall behind, kept dark and plain so that the paper stands out.
void background(Canvas& c) {
    c.rect(0, 0, kPictureWidth, kPictureHeight, bark);
    for (int x = 6; x < kPictureWidth; x += 14) c.vline(x, 0, 96, umber);
    for (int x = 0; x < kPictureWidth; ++x) c.vline(x, 96, 110, (x / 7) % 2 ? cream : crimson);
    c.hline(0, kPictureWidth - 1, 96, umber);
    c.rect(0, 111, kPictureWidth, kPictureHeight - 111, umber);
}

// The folder: a dark red cover around the paper, a gold line along its edge.
void folder(Canvas& c) {
    c.rect(kLeft - 8, kTop - 6, kWidth + 16, kHeight + 12, crimson);
    c.rect(kLeft - 8, kTop - 6, kWidth + 16, 1, red);
    c.rect(kLeft - 6, kTop - 4, kWidth + 12, kHeight + 8, umber);
    c.rect(kLeft - 5, kTop - 3, kWidth + 10, kHeight + 6, crimson);
    c.hline(kLeft - 5, kLeft + kWidth + 4, kTop - 3, amber);
    c.hline(kLeft - 5, kLeft + kWidth + 4, kTop + kHeight + 2, amber);
    c.vline(kLeft - 5, kTop - 3, kTop + kHeight + 2, amber);
    c.vline(kLeft + kWidth + 4, kTop - 3, kTop + kHeight + 2, amber);
}

// The paper with its printed border and the text set in columns from the right.
void paper(Canvas& c) {
    c.rect(kLeft, kTop, kWidth, kHeight, white);
    c.rect(kLeft, kTop + kHeight - 3, kWidth, 3, cream);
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
    // The school's crest at the top.
    c.ellipse(kLeft + kWidth / 2, kTop + 12, 4, 4, amber);
    c.ellipse(kLeft + kWidth / 2, kTop + 12, 2, 2, white);
    c.px(kLeft + kWidth / 2, kTop + 12, amber);

    const auto column = [&](const QString& text, Letters letters, int right, int top,
                            QRgb ink_colour) {
        const Canvas words = vertical_lettering(text, letters, ink_colour, 1);
        c.blit(words, right - words.width(), top);
    };
    const int right = kLeft + kWidth - 12;
    const Letters small{Face::mincho, 9};
    column(QStringLiteral("卒業証書"), {Face::mincho, 15, true}, right, kTop + 20, night);
    column(QStringLiteral("右の者は本校の"), small, right - 22, kTop + 22, ink);
    column(QStringLiteral("全課程を修了した"), small, right - 33, kTop + 22, ink);
    column(QStringLiteral("ことを証する"), small, right - 44, kTop + 22, ink);
    column(QStringLiteral("平成十一年三月"), small, right - 58, kTop + 30, ink);
    column(QStringLiteral("校長黒田源三"), small, right - 72, kTop + 32, ink);
    c.blit(seal(13), right - 72 - 12, kTop + 84);
}

// The presenter's left hand on the folder's edge (column 9 of the sprite): the thumb over the
// front, the fingers behind, the dark sleeve running off to the picture's side.
constexpr int kEdgeColumn = 9;
Canvas left_hand() {
    // clang-format off
    const Canvas hand = draw_sprite({{
        "..sssssss...........",
        ".sSSSSSSSs..........",
        "sSSSSSSSSSs.........",
        "sSSSSSSSSSSssssss...",
        "sSSSSSSSSSSSSSSWWs..",
        "sSSSSSSSSSSSSSSSWs..",
        "sTSSSSSSSSSSSSSSSs..",
        "sTSSSSSSSSTTTTTTs...",
        "sTTSSSSSSTssssss....",
        "sTTSSSSSSTs.........",
        ".sTTSSSSTTs.........",
        ".sTTTTTTTs..........",
        "..sssssss...........",
    }, {{'s', bark}, {'S', skin}, {'T', tan}, {'W', cream}}});
    // clang-format on
    Canvas layer(40, 30);
    layer.polygon({{0, 6}, {20, 2}, {22, 12}, {0, 24}}, night);
    layer.polygon({{0, 6}, {20, 2}, {20, 5}, {0, 10}}, ink);
    layer.polygon({{18, 1}, {21, 1}, {23, 13}, {20, 13}}, white);
    layer.outline();
    layer.blit(hand, 21, 1);
    return layer;
}

}  // namespace

Canvas diploma_picture() {
    Canvas c(kPictureWidth, kPictureHeight);
    background(c);
    folder(c);
    paper(c);
    const Canvas left = left_hand();
    const int y = 76, edge = 21 + kEdgeColumn;  // the folder's edge in the layer
    c.blit(left, kLeft - 8 - edge, y);
    c.blit(left, kLeft + kWidth + 8 - (left.width() - edge), y, true);
    return c;
}

}  // namespace art
