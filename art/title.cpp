// The title picture (bak2.bmp): the school in spring between two cherry trees, under its name.
#include "art/artwork.h"
#include "art/hall.h"
#include "art/lettering.h"
#include "art/nature.h"
#include "art/palette.h"

namespace art {
namespace {

using namespace pal;

constexpr int kGround = 112;

void heavens(Canvas& c) {
    c.rect(0, 0, kPictureWidth, kGround, sky);
    c.dither(0, 40, kPictureWidth, 6, sky, aqua);
    c.rect(0, 46, kPictureWidth, 30, aqua);
    c.dither(0, 76, kPictureWidth, 4, aqua, mist);
    c.rect(0, 80, kPictureWidth, kGround - 80, mist);
    // Two soft clouds.
    for (const auto& [x, y] : {std::pair{60, 56}, std::pair{150, 48}}) {
        Canvas cloud(40, 14);
        cloud.ellipse(12, 8, 10, 5, white);
        cloud.ellipse(24, 6, 9, 6, white);
        cloud.ellipse(32, 9, 7, 4, white);
        cloud.rect(4, 11, 34, 3, white);
        cloud.recolour(0, 12, 40, 2, white, mist);
        c.blit(cloud, x - 20, y - 7);
    }
    // Hills behind the town.
    c.ellipse(30, 100, 60, 14, green);
    c.ellipse(170, 102, 70, 16, green);
    c.ellipse(110, 104, 50, 10, pine);
}

// Three floors of classrooms, the clock tower over the entrance, lit from the top left: the
// front in the sun, its right end and the side wall turning away, shadows under the roof and
// the ledges, the windows set back into the wall.
void school(Canvas& c) {
    const int left = 34, right = 166, top = 62;
    c.rect(left, top, right - left, kGround - top, cream);
    c.dither(right - 22, top, 22, kGround - top, cream, sand);  // the front turning away
    c.rect(right, top + 2, 5, kGround - top - 2, sand);         // the side wall in shade
    c.dither(right, top + 2, 5, 4, sand, tan);
    c.rect(left, top, right - left + 5, 2, white);  // the roof's edge in the sun
    c.hline(left, right - 1, top + 2, sand);        // and its shadow
    c.dither(left, kGround - 8, right - left, 2, cream, sand);
    c.rect(left, kGround - 6, right - left, 6, sand);
    for (int floor = 0; floor < 3; ++floor) {
        const int y = top + 6 + floor * 14;
        c.hline(left, right - 1, y + 11, white);  // the ledge under the windows, its shadow
        c.hline(left, right - 1, y + 12, sand);
        for (int x = left + 5; x < right - 8; x += 11) {
            if (x > 88 && x < 106) continue;
            c.rect(x, y, 8, 8, ocean);
            c.hline(x, x + 7, y, navy);  // the recess shades the glass's top and left
            c.vline(x, y, y + 7, navy);
            c.rect(x + 1, y + 1, 7, 2, sky);
            c.px(x + 2, y + 3, aqua), c.px(x + 1, y + 4, aqua);  // the sky in the glass
            c.vline(x + 4, y, y + 7, mist);
        }
    }
    // The tower and its clock, the tower's right side in shade.
    c.rect(88, 40, 24, top - 40 + 2, cream);
    c.rect(106, 40, 6, top - 40 + 2, sand);
    c.dither(104, 40, 2, top - 40 + 2, cream, sand);
    c.vline(88, 41, top, white);
    // The roof: its left slope in the sun, its right in shade.
    c.polygon({{85, 41}, {100, 30}, {115, 41}}, rust);
    c.polygon({{85, 41}, {100, 30}, {100, 41}}, clay);
    c.line(86, 40, 99, 31, orange);
    c.hline(86, 113, 41, bark);
    c.hline(88, 111, 42, sand);
    c.ellipse(100, 50, 6, 6, white);
    c.ring(100, 50, 6, 6, 1, steel);
    c.vline(100, 46, 50, night);
    c.hline(100, 103, 50, night);
    // The entrance: glass doors under a little roof that shades them.
    c.rect(90, kGround - 20, 20, 20, ocean);
    c.rect(92, kGround - 18, 7, 18, sky);
    c.rect(101, kGround - 18, 7, 18, sky);
    c.hline(92, 107, kGround - 18, ocean);
    c.line(93, kGround - 15, 96, kGround - 12, aqua);
    c.line(102, kGround - 15, 105, kGround - 12, aqua);
    c.hline(86, 113, kGround - 21, steel);
    c.hline(86, 113, kGround - 22, slate);
}

// The schoolyard, the path to the door and a row of hedges.
void ground(Canvas& c) {
    c.rect(0, kGround, kPictureWidth, kPictureHeight - kGround, sand);
    c.dither(0, kGround, kPictureWidth, 2, sand, tan);
    c.polygon({{90, kGround}, {110, kGround}, {130, 150}, {70, 150}}, cream);
    Random pebbles(3);
    for (int i = 0; i < 40; ++i)
        c.px(pebbles.range(0, kPictureWidth - 1), pebbles.range(kGround + 4, kPictureHeight - 1),
             tan);
    for (const int x : {0, 118}) {
        c.rect(x + 6, kGround - 4, 76, 8, green);
        c.hline(x + 6, x + 81, kGround - 4, leaf);
        c.hline(x + 6, x + 81, kGround + 3, pine);
    }
}

// A cherry tree at the picture's edge, its crown leaning in over the yard.
void tree(Canvas& c, Random& random, int trunk_x, int lean) {
    Canvas wood_layer(kPictureWidth, kPictureHeight);
    wood_layer.polygon({{trunk_x - 6, 150},
                        {trunk_x + 6, 150},
                        {trunk_x + 4 + lean * 4, 60},
                        {trunk_x - 3 + lean * 4, 60}},
                       bark);
    wood_layer.polygon({{trunk_x + lean * 3, 96},
                        {trunk_x + lean * 6, 88},
                        {trunk_x + lean * 34, 56},
                        {trunk_x + lean * 31, 54}},
                       bark);
    wood_layer.polygon({{trunk_x + lean * 2, 70},
                        {trunk_x + lean * 5, 66},
                        {trunk_x + lean * 12, 30},
                        {trunk_x + lean * 9, 30}},
                       bark);
    const int shade_x = lean > 0 ? trunk_x + 3 : trunk_x - 5;
    wood_layer.rect(shade_x, 70, 3, 80, umber);
    wood_layer.vline(lean > 0 ? trunk_x - 4 : trunk_x + 4, 80, 149, wood);
    wood_layer.outline();
    c.blit(wood_layer, 0, 0);
    const Canvas crown = blossom_canopy(random, 44, 32);
    c.blit(crown, trunk_x + lean * 20 - crown.width() / 2, 24 - crown.height() / 2);
    const Canvas low = blossom_canopy(random, 22, 12);
    c.blit(low, trunk_x + lean * 40 - low.width() / 2, 56 - low.height() / 2);
}

void title(Canvas& c) {
    const Letters letters{Face::gothic, 30, true};
    Canvas word = lettering(QStringLiteral("ぽるてぃか"), letters, white);
    word.outline(pink, true);
    word.outline(rose, false);
    word.outline(ink, true);
    Canvas shadow = word;
    shadow.recolour(0, 0, shadow.width(), shadow.height(), white, ink);
    for (const QRgb colour : {pink, rose})
        shadow.recolour(0, 0, shadow.width(), shadow.height(), colour, ink);
    const int x = (kPictureWidth - word.width()) / 2, y = 8;
    c.blit(shadow, x + 1, y + 2);
    c.blit(word, x, y);
}

}  // namespace

Canvas title_picture() {
    Canvas c(kPictureWidth, kPictureHeight, sky);
    Random random(31);
    heavens(c);
    school(c);
    ground(c);
    tree(c, random, 10, 1);
    tree(c, random, 190, -1);
    title(c);
    scatter_petals(c, random, 0, 0, kPictureWidth, kPictureHeight, 70);
    return c;
}

}  // namespace art
