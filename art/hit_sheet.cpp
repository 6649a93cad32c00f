// kougeki: a stick of chalk flies at the stage, then strikes with a burst and impact lines.
#include <cmath>

#include "lettering.h"
#include "palette.h"
#include "random.h"
#include "sheets.h"

namespace art {
namespace {

using namespace pal;

// Where the enemy stands: the lectern, seen through the doubled frame.
constexpr int kTargetX = 50, kTargetY = 28;

QPoint polar(double radius, double angle) {
    return {kTargetX + static_cast<int>(std::lround(radius * std::cos(angle))),
            kTargetY + static_cast<int>(std::lround(radius * std::sin(angle)))};
}

Canvas flight() {
    Canvas c = command_frame();
    // Speed lines trailing back towards the thrower, off to the bottom right.
    Random random(58);
    for (int i = 0; i < 14; ++i) {
        const int offset = random.range(-9, 9), length = random.range(16, 34);
        const int x0 = 64 + offset / 2 + random.range(0, 4), y0 = 38 + offset;
        c.line(x0, y0, x0 + length, y0 + length * 3 / 5, i % 3 ? mist : white);
    }
    // The chalk, turned along its flight, with a trail of its dust.
    Canvas chalk(18, 12);
    chalk.polygon({{1, 2}, {4, 0}, {17, 8}, {14, 11}}, white);
    chalk.line(4, 4, 14, 10, mist);
    chalk.outline(slate, false);
    for (int i = 0; i < 4; ++i)
        c.ellipse(72 + i * 5, 45 + i * 3, 3 - i / 2, 2, i % 2 ? mist : white);
    c.blit(chalk, 54, 30);
    Canvas word = lettering(QStringLiteral("ヒュッ"), {Face::gothic, 12, true}, white);
    word.outline(sky, true);
    word.outline(night, false);
    c.blit(word, 20, 44);
    return c;
}

Canvas impact() {
    Canvas c = command_frame();
    // Impact lines from all round the frame towards the hit.
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 0.2618 + (i % 3) * 0.05;
        const QPoint inner = polar(24 + (i % 4) * 3, angle), outer = polar(70, angle);
        c.line(inner.x(), inner.y(), outer.x(), outer.y(), i % 2 ? white : lemon);
    }
    // The burst: a jagged star, white at the heart.
    std::vector<QPoint> star, core;
    for (int i = 0; i < 20; ++i) {
        const double angle = i * 0.31416;
        star.push_back(polar(i % 2 ? 8 : 19 + (i % 4) * 2, angle));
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
    c.blit(word, 58, 4);
    return c;
}

}  // namespace

Canvas hit_sheet() {
    return side_by_side({flight(), impact()});
}

}  // namespace art
