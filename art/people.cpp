// Graduates from behind and the principal from the front, built from ellipses and a few rows.
#include "art/people.h"

#include "art/palette.h"

namespace art {

Graduate some_graduate(Random& random) {
    static constexpr QRgb hairs[] = {pal::umber, pal::umber, pal::umber, pal::night, pal::bark};
    Graduate who;
    who.girl = random.chance(50);
    who.hair = hairs[random.range(0, 4)];
    who.ponytail = who.girl && random.chance(35);
    return who;
}

Canvas back_view(const Graduate& who, int unit, int body, bool bowing) {
    const int half = unit / 2;
    const int shoulders = unit + unit / 2 + 1;  // half the width of the shoulders, plus a pixel
    Canvas layer(unit * 2 + 2, unit + body + 2);
    const int cx = unit, neck = unit + 1;
    // Bowing, the head drops in front of the shoulders and only its crown shows over them.
    const int head_cy = half + 1 + (bowing ? half + 2 : 0);
    const QRgb cloth = who.girl ? pal::navy : pal::night;
    const QRgb cloth_light = who.girl ? pal::steel : pal::ink;
    const QRgb shine = who.hair == pal::bark    ? pal::wood
                       : who.hair == pal::night ? pal::ink
                                                : pal::bark;
    const auto head = [&] {
        layer.ellipse(cx, head_cy, half, half + 1, who.hair);
        if (who.girl && !who.ponytail && !bowing)
            layer.rect(cx - half, head_cy, unit, unit * 2 / 3 + 2, who.hair);
        if (who.ponytail && !bowing)
            layer.ellipse(cx, head_cy + half + 2, unit / 5 + 1, unit / 3 + 1, who.hair);
        layer.hline(cx - half + 2, cx - 1, head_cy - half + 1, shine);
        layer.px(cx - half + 1, head_cy - half + 2, shine);
        if (!who.girl && !bowing) {  // ears
            layer.px(cx - half - 1, head_cy + 1, pal::skin);
            layer.px(cx + half + 1, head_cy + 1, pal::tan);
        }
    };
    if (bowing) head();

    // Shoulders and back, lit from the top left.
    layer.ellipse(cx, neck + unit / 2 + 1, shoulders - 2, unit / 2 + 1, cloth);
    layer.rect(cx - shoulders + 2, neck + unit / 2 + 1, (shoulders - 2) * 2 + 1, body, cloth);
    layer.hline(cx - shoulders + 4, cx - 1, neck + 1, cloth_light);
    // Where the arms hang beside the back.
    for (const int side : {-1, 1})
        layer.vline(cx + side * (half + 2), neck + unit / 2 + 3, neck + unit / 2 + body,
                    cloth_light);
    if (who.girl) {
        // The square sailor collar over the back, edged with a white line.
        const int top = neck, w = unit + 1, h = unit * 3 / 4 + 2;
        layer.rect(cx - w / 2, top, w, h, pal::ink);
        layer.rect(cx - w / 2 + 1, top + h - 2, w - 2, 1, pal::white);
        layer.vline(cx - w / 2 + 1, top + 1, top + h - 2, pal::white);
        layer.vline(cx + w / 2 - 1 - (w % 2 ? 0 : 1), top + 1, top + h - 2, pal::white);
    } else if (!bowing) {
        layer.rect(cx - half + 1, neck - 1, unit - 1, 2, pal::tan);  // the nape
        layer.rect(cx - half, neck + 1, unit, 1, pal::ink);          // the standing collar
    }
    if (!bowing) head();
    layer.rim_light();
    layer.outline();
    return layer;
}

void chair_back(Canvas& canvas, int cx, int unit, int top) {
    canvas.rect(cx - unit + 1, top, unit * 2 - 1, unit / 2 + 1, pal::steel);
    canvas.hline(cx - unit + 1, cx + unit - 1, top, pal::slate);
    canvas.hline(cx - unit + 1, cx + unit - 1, top + unit / 2 + 1, pal::navy);
}

Canvas principal(bool bowing) {
    Canvas layer(28, 34);
    const int cx = 14, head_y = bowing ? 9 : 6;  // the top of the head
    // A black morning coat over a white shirt and a grey striped tie.
    layer.polygon({{2, 33}, {4, 20}, {9, 17}, {19, 17}, {24, 20}, {26, 33}}, pal::night);
    layer.polygon({{5, 21}, {9, 18}, {11, 18}, {7, 33}, {4, 33}}, pal::ink);
    layer.polygon({{10, 17}, {18, 17}, {14, 27}}, pal::white);
    layer.vline(14, 19, 26, pal::slate);
    layer.px(14, 21, pal::mist), layer.px(14, 24, pal::mist);
    // A round, friendly head: bald on top, grey at the sides, glasses and a white moustache.
    layer.rect(cx - 2, head_y + 12, 5, 5, pal::tan);
    layer.ellipse(cx, head_y + 7, 6, 7, pal::skin);
    layer.px(cx - 7, head_y + 8, pal::skin), layer.px(cx + 7, head_y + 8, pal::tan);
    for (const int side : {-1, 1}) {
        layer.vline(cx + side * 6, head_y + 3, head_y + 8, pal::mist);
        layer.vline(cx + side * 5, head_y + 2, head_y + 4, pal::mist);
    }
    layer.hline(cx - 3, cx - 1, head_y + 1, pal::cream);  // light on the crown
    if (bowing) {
        layer.hline(cx - 4, cx - 2, head_y + 8, pal::bark);
        layer.hline(cx + 2, cx + 4, head_y + 8, pal::bark);
    } else {
        for (const int x : {cx - 5, cx + 1}) {
            layer.rect(x, head_y + 6, 4, 3, pal::ink);
            layer.rect(x + 1, head_y + 7, 2, 1, pal::mist);
        }
        layer.hline(cx - 1, cx, head_y + 7, pal::ink);
    }
    layer.hline(cx - 2, cx + 2, head_y + 11, pal::white);
    layer.px(cx, head_y + 12, pal::bark);
    layer.outline();
    return layer;
}

}  // namespace art
