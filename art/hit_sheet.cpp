// kougeki: a stick of chalk flies at the stage, then strikes with a burst and impact lines.
#include <algorithm>
#include <cmath>

#include "art/lettering.h"
#include "art/palette.h"
#include "art/random.h"
#include "art/sheets.h"

namespace art {
namespace {

using namespace pal;

constexpr int kTargetX = kCommandAimX, kTargetY = kCommandAimY;

QPoint polar(double radius, double angle) {
    return {kTargetX + static_cast<int>(std::lround(radius * std::cos(angle))),
            kTargetY + static_cast<int>(std::lround(radius * std::sin(angle)))};
}

// A line that thins out towards its far end: whole for two thirds, then every other pixel.
void fading_line(Canvas& c, QPoint from, QPoint to, QRgb colour) {
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        if (i > steps * 2 / 3 && i % 2) continue;
        const double t = steps ? static_cast<double>(i) / steps : 0.0;
        c.px(from.x() + static_cast<int>(std::lround(t * (to.x() - from.x()))),
             from.y() + static_cast<int>(std::lround(t * (to.y() - from.y()))), colour);
    }
}

Canvas flight() {
    Canvas c = command_frame();
    // The chalk comes up from the hall at the lower left, its speed lines trailing behind it.
    Random random(58);
    for (int i = 0; i < 14; ++i) {
        const int offset = random.range(-9, 9), length = random.range(16, 34);
        const int x0 = kTargetX - 14 + offset / 2 - random.range(0, 4), y0 = 38 + offset;
        fading_line(c, {x0, y0}, {x0 - length, y0 + length * 3 / 5}, i % 3 ? mist : white);
    }
    // The chalk, turned along its flight, with a trail of its dust.
    Canvas chalk(18, 12);
    chalk.polygon({{16, 2}, {13, 0}, {0, 8}, {3, 11}}, white);
    chalk.line(13, 4, 3, 10, mist);
    chalk.outline(slate, false);
    for (int i = 0; i < 4; ++i)
        c.ellipse(kTargetX - 20 - i * 5, 45 + i * 3, 3 - i / 2, 2, i % 2 ? mist : white);
    c.blit(chalk, kTargetX - 22, 30);
    Canvas word = lettering(QStringLiteral("ヒュッ"), {Face::gothic, 12, true}, white);
    word.outline(sky, true);
    word.outline(night, false);
    c.blit(word, kTargetX - 12, 50);
    return c;
}

Canvas impact() {
    Canvas c = command_frame();
    // Impact lines all round the hit, out past the window's edges, except that those to the
    // right fade out before the frame's right edge.
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 0.2618 + (i % 3) * 0.05, inner = 24 + (i % 4) * 3;
        const double across = std::cos(angle) * 70, room = kCommandRight - kTargetX;
        const double outer = across > room ? 70 * room / across : 70;
        fading_line(c, polar(inner, angle), polar(outer, angle), i % 2 ? white : lemon);
    }
    // The burst: a jagged star, white at the heart.
    std::vector<QPoint> star, core;
    for (int i = 0; i < 20; ++i) {
        const double angle = i * 0.31416, tip = i % 2 ? 8 : 19 + (i % 4) * 2;
        star.push_back(polar(tip, angle));
        core.push_back(polar(i % 2 ? 4 : 10, angle));
    }
    Canvas burst(kCommandWidth, kCommandHeight);
    burst.polygon(star, lemon);
    burst.polygon(core, white);
    burst.outline(orange, false);
    burst.outline(red, false);
    c.blit(burst, 0, 0);
    // Chalk broken in two, and its dust.
    c.polygon({{kTargetX + 20, kTargetY - 14},
               {kTargetX + 25, kTargetY - 17},
               {kTargetX + 26, kTargetY - 15},
               {kTargetX + 21, kTargetY - 12}},
              white);
    c.polygon({{kTargetX - 24, kTargetY + 12},
               {kTargetX - 20, kTargetY + 10},
               {kTargetX - 19, kTargetY + 12},
               {kTargetX - 23, kTargetY + 14}},
              white);
    for (const auto& [x, y] : {std::pair{-16, -16}, std::pair{18, 12}, std::pair{-20, 2}})
        c.ellipse(kTargetX + x, kTargetY + y, 2, 2, mist);
    Canvas word = lettering(QStringLiteral("バシッ"), {Face::gothic, 12, true}, white);
    word.outline(red, true);
    word.outline(night, false);
    c.blit(word, kCommandRight - word.width(), 3);
    return c;
}

}  // namespace

Canvas hit_sheet() {
    return side_by_side({flight(), impact()});
}

}  // namespace art
