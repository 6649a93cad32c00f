// The valedictorian at the lectern (touji1.bmp, touji2.bmp), on the key colour for the overlay.
// The overlay is shown 51 window pixels left (about 25 of its own), so she stands at x = 125
// here to appear in the middle of the picture.
#include <algorithm>

#include "art/artwork.h"
#include "art/hall.h"
#include "art/lettering.h"
#include "art/palette.h"
#include "art/random.h"

namespace art {
namespace {

using namespace pal;

constexpr int kCentre = 125;

// Long dark hair: the part that falls behind her shoulders, tapering at the ends.
void back_hair(Canvas& c, int head_y) {
    c.ellipse(kCentre, head_y - 3, 17, 17, umber);
    c.rect(kCentre - 12, head_y, 25, 30, umber);
    for (const int side : {-1, 1}) {
        c.polygon({{kCentre + side * 17, head_y - 2},
                   {kCentre + side * 19, head_y + 30},
                   {kCentre + side * 16, head_y + 42},
                   {kCentre + side * 9, head_y + 36},
                   {kCentre + side * 8, head_y + 8}},
                  umber);
        // Strands catching the light.
        c.line(kCentre + side * 16, head_y + 6, kCentre + side * 17, head_y + 30, bark);
        c.line(kCentre + side * 13, head_y + 20, kCentre + side * 13, head_y + 34, bark);
    }
}

// The sailor uniform from the waist up: navy, a white-striped collar, the red scarf, a corsage.
void uniform(Canvas& c, int head_y) {
    const int shoulder = head_y + 22;
    c.polygon({{kCentre - 24, 150},
               {kCentre - 27, shoulder + 10},
               {kCentre - 17, shoulder},
               {kCentre + 17, shoulder},
               {kCentre + 27, shoulder + 10},
               {kCentre + 24, 150}},
              navy);
    c.polygon({{kCentre - 25, shoulder + 9},
               {kCentre - 17, shoulder + 1},
               {kCentre - 11, shoulder + 1},
               {kCentre - 22, shoulder + 26}},
              steel);
    // The collar's V and its white stripes.
    c.polygon({{kCentre - 19, shoulder}, {kCentre + 19, shoulder}, {kCentre, shoulder + 18}}, ink);
    c.line(kCentre - 16, shoulder + 1, kCentre - 1, shoulder + 15, white);
    c.line(kCentre + 16, shoulder + 1, kCentre + 1, shoulder + 15, white);
    c.polygon({{kCentre - 8, shoulder}, {kCentre + 8, shoulder}, {kCentre, shoulder + 9}}, skin);
    // The scarf's knot and its two ends.
    c.ellipse(kCentre, shoulder + 14, 4, 3, red);
    c.polygon(
        {{kCentre - 3, shoulder + 15}, {kCentre - 8, shoulder + 28}, {kCentre - 2, shoulder + 27}},
        red);
    c.polygon(
        {{kCentre + 3, shoulder + 15}, {kCentre + 8, shoulder + 28}, {kCentre + 2, shoulder + 27}},
        crimson);
    c.px(kCentre - 1, shoulder + 13, scarlet), c.px(kCentre - 2, shoulder + 14, scarlet);
    // A graduate's corsage: a pink rose with a ribbon.
    c.ellipse(kCentre + 17, shoulder + 11, 4, 4, pink);
    c.ellipse(kCentre + 16, shoulder + 10, 2, 2, skin);
    c.px(kCentre + 17, shoulder + 11, rose);
    c.line(kCentre + 15, shoulder + 15, kCentre + 13, shoulder + 21, lemon);
    c.line(kCentre + 19, shoulder + 15, kCentre + 21, shoulder + 21, lemon);
    c.px(kCentre + 12, shoulder + 12, leaf), c.px(kCentre + 21, shoulder + 9, leaf);
}

void face(Canvas& c, int head_y, int pose) {
    c.rect(kCentre - 4, head_y + 12, 9, 11, skin);  // the neck, shadowed under the chin
    c.rect(kCentre - 4, head_y + 12, 9, 4, tan);
    c.ellipse(kCentre, head_y, 13, 13, skin);
    c.polygon({{kCentre - 12, head_y + 4},
               {kCentre + 13, head_y + 4},
               {kCentre + 6, head_y + 14},
               {kCentre, head_y + 16},
               {kCentre - 6, head_y + 14}},
              skin);
    c.vline(kCentre + 12, head_y, head_y + 6, tan);
    c.px(kCentre + 11, head_y + 7, tan), c.px(kCentre + 10, head_y + 9, tan);
    c.hline(kCentre - 9, kCentre - 7, head_y - 1, cream);  // light on the forehead
    const int eye_y = head_y + 3;
    if (pose == 1) {
        // Reading: the eyes lowered to the paper.
        for (const int x : {kCentre - 9, kCentre + 4}) {
            c.hline(x, x + 4, eye_y + 2, night);
            c.px(x - 1, eye_y + 1, night);
            c.px(x + 5, eye_y + 1, night);
            c.px(x + 1, eye_y + 3, umber), c.px(x + 3, eye_y + 3, umber);
            c.hline(x, x + 3, eye_y - 2, bark);  // eyebrows, calm
        }
        c.hline(kCentre - 1, kCentre + 1, head_y + 12, tan);
    } else {
        // Looking up at the hall with a smile.
        const Canvas eye = draw_sprite({{
                                            ".nnnnn",
                                            "nnWoon",
                                            ".noooo",
                                            ".noOOo",
                                            "..oOo.",
                                        },
                                        {{'n', night}, {'W', white}, {'o', ocean}, {'O', sky}}});
        c.blit(eye, kCentre - 10, eye_y - 1);
        c.blit(eye, kCentre + 4, eye_y - 1, true);
        for (const int x : {kCentre - 9, kCentre + 5}) c.hline(x, x + 3, eye_y - 4, bark);
        c.hline(kCentre - 2, kCentre + 2, head_y + 12, bark);
        c.px(kCentre - 3, head_y + 11, bark), c.px(kCentre + 3, head_y + 11, bark);
        c.hline(kCentre - 1, kCentre + 1, head_y + 13, crimson);
    }
    c.px(kCentre + 1, head_y + 8, tan);  // the nose
    for (const int x : {kCentre - 11, kCentre + 7}) c.hline(x, x + 3, head_y + 9, pink);
}

// Bangs cut above the eyes, locks framing the face, a ring of light on the crown.
void front_hair(Canvas& c, int head_y) {
    c.ellipse(kCentre, head_y - 7, 15, 10, umber);
    static constexpr int tips[] = {0, 3, 1, 4, 2, 4, 1, 3};
    for (int i = 0; i < 8; ++i) {
        const int x = kCentre - 15 + i * 4;
        c.polygon({{x, head_y - 5}, {x + 5, head_y - 5}, {x + 2, head_y - 4 + tips[i]}}, umber);
    }
    for (const int side : {-1, 1})
        c.polygon({{kCentre + side * 16, head_y - 6},
                   {kCentre + side * 11, head_y - 6},
                   {kCentre + side * 12, head_y + 10},
                   {kCentre + side * 15, head_y + 16},
                   {kCentre + side * 17, head_y + 8}},
                  umber);
    c.line(kCentre - 10, head_y - 12, kCentre + 4, head_y - 14, bark);
    c.line(kCentre - 12, head_y - 10, kCentre - 6, head_y - 12, bark);
    c.hline(kCentre - 1, kCentre + 5, head_y - 13, bark);
    c.px(kCentre - 13, head_y - 8, bark);
}

// Sleeves from the shoulders to the hands at `left` and `right`, on their own outlined layer so
// the arms stand out against the uniform.
void arms(Canvas& c, int head_y, QPoint left, QPoint right) {
    Canvas layer(kPictureWidth, kPictureHeight);
    const int shoulder = head_y + 22;
    for (const auto& [hand, side] : {std::pair{left, -1}, std::pair{right, 1}}) {
        layer.polygon({{kCentre + side * 27, shoulder + 9},
                       {kCentre + side * 19, shoulder + 4},
                       {hand.x() - side * 2, hand.y() - 4},
                       {hand.x() + side * 4, hand.y() + 3}},
                      navy);
        layer.line(kCentre + side * 25, shoulder + 8, hand.x() + side * 2, hand.y() + 1,
                   side < 0 ? steel : ink);
        layer.rect(hand.x() - 2 + side * 2, hand.y() - 3, 5, 2, white);
    }
    layer.outline();
    c.blit(layer, 0, 0);
}

void hand(Canvas& c, QPoint at) {
    Canvas layer(12, 12);
    layer.ellipse(6, 6, 4, 3, skin);
    layer.hline(3, 8, 8, tan);
    layer.px(4, 4, cream);
    layer.outline();
    c.blit(layer, at.x() - 6, at.y() - 6);
}

// A column of handwriting down a strip of paper: characters of two or three pixels, some with
// a stroke reaching across, a pixel between them and a wider gap where a sentence ends.
void writing(Canvas& paper, Random& random, int x, int top, int bottom, QRgb ink_colour) {
    const int end = bottom - random.range(0, 5);
    for (int y = top; y <= end;) {
        const int tall = random.range(2, 3);
        paper.vline(x, y, std::min(y + tall - 1, end), ink_colour);
        if (random.chance(40)) paper.px(x + (random.chance(50) ? 1 : -1), y + 1, ink_colour);
        y += tall + (random.chance(12) ? 3 : 1);
    }
}

// Reading: the speech, folded in a zigzag, opened wide in both hands. Its panels face the
// light and away from it in turn, its edges zigzag with the folds, and two columns of writing
// run down each panel.
void open_paper(Canvas& c, int head_y) {
    constexpr int kPanels = 7, kPanel = 8, kDip = 3, kHeight = 20;
    const int top = 90, left = kCentre - kPanels * kPanel / 2, w = kPanels * kPanel;
    const QPoint left_hand(left + 1, top + 10), right_hand(left + w - 2, top + 10);
    arms(c, head_y, left_hand, right_hand);
    Canvas paper(kPictureWidth, kPictureHeight);
    Random random(39);
    for (int p = 0; p < kPanels; ++p) {
        const bool lit = p % 2 == 0;
        for (int i = 0; i < kPanel; ++i) {
            // Lit panels rise to the right towards their fold, the others fall away from it.
            const int rise = (lit ? kPanel - 1 - i : i) * kDip / (kPanel - 1);
            const int x = left + p * kPanel + i, y = top + rise;
            paper.vline(x, y, y + kHeight, lit ? white : mist);
        }
        for (const int column : {2, 5}) {  // the columns keep a pixel clear of each fold
            const int x = left + p * kPanel + column;
            writing(paper, random, x, top + kDip + 3, top + kHeight - 2, lit ? slate : steel);
        }
    }
    paper.outline();
    c.blit(paper, 0, 0);
    hand(c, left_hand);
    hand(c, right_hand);
}

// The close of the speech: the paper folded again and held up, 答辞 on its wrapper in letters
// that read at the picture's own size.
void folded_paper(Canvas& c, int head_y) {
    const int w = 22, h = 31, left = kCentre - w / 2, top = 76;
    const QPoint left_hand(left, top + h - 3), right_hand(left + w - 1, top + h - 3);
    arms(c, head_y, left_hand, right_hand);
    Canvas paper(kPictureWidth, kPictureHeight);
    paper.rect(left, top, w, h, white);
    paper.vline(left + w - 1, top, top + h - 1, mist);  // the wrapper's folded-over edge
    paper.vline(left + w - 3, top, top + h - 1, mist);
    paper.hline(left, left + w - 1, top + h - 1, mist);
    paper.outline();
    c.blit(paper, 0, 0);
    const Canvas words = vertical_lettering(QStringLiteral("答辞"), {Face::gothic, 12}, night, 1);
    c.blit(words, left + (w - 2 - words.width()) / 2, top + 3);
    hand(c, left_hand);
    hand(c, right_hand);
}

void lectern(Canvas& c) {
    const int left = kCentre - 32, w = 64, top = 106;
    c.rect(left, top + 4, w, kPictureHeight - top - 4, wood);
    c.rect(left + w - 8, top + 4, 8, kPictureHeight - top - 4, bark);
    c.vline(left + 2, top + 4, kPictureHeight - 1, clay);
    c.rect(left - 3, top, w + 6, 4, clay);
    c.hline(left - 3, left + w + 2, top, sand);
    c.ellipse(kCentre, top + 24, 7, 7, amber);
    c.ellipse(kCentre, top + 24, 5, 5, wood);
    c.ellipse(kCentre, top + 24, 2, 2, lemon);
    // The microphone on its gooseneck, turned towards her.
    c.line(kCentre + 22, top - 1, kCentre + 20, top - 8, night);
    c.line(kCentre + 20, top - 8, kCentre + 16, top - 14, night);
    c.rect(kCentre + 13, top - 18, 4, 5, ink);
    c.px(kCentre + 13, top - 18, steel);
}

}  // namespace

Canvas speech_picture(int pose) {
    Canvas figure(kPictureWidth, kPictureHeight);
    const int head_y = pose == 1 ? 58 : 55;
    back_hair(figure, head_y);
    uniform(figure, head_y);
    face(figure, head_y, pose);
    front_hair(figure, head_y);
    figure.outline();
    if (pose == 1)
        open_paper(figure, head_y);
    else
        folded_paper(figure, head_y);
    Canvas desk(kPictureWidth, kPictureHeight);
    lectern(desk);
    desk.outline();
    Canvas picture(kPictureWidth, kPictureHeight, kKey);
    picture.blit(figure, 0, 0);
    picture.blit(desk, 0, 0);
    return picture;
}

}  // namespace art
