// The program icon: at 32 pixels the design's rows themselves, as the window draws them; redrawn
// at 64 and 128 pixels in shapes, with the finer shading and outline a larger icon has room for.
#include <cmath>

#include "art/artwork.h"
#include "art/palette.h"
#include "art/program_icon_rows.h"

namespace art {
namespace {

using namespace pal;

// The 32-pixel design's coordinates, scaled to the icon.
class Grid {
  public:
    explicit Grid(int size) : scale_(size / 32.0) {}
    QPoint operator()(double x, double y) const {
        return {static_cast<int>(std::lround(x * scale_)),
                static_cast<int>(std::lround(y * scale_))};
    }
    int n(double length) const {
        return std::max(1, static_cast<int>(std::lround(length * scale_)));
    }

  private:
    double scale_;
};

void diploma(Canvas& c, const Grid& g) {
    const QPoint top_left = g(3, 18.5), bottom_right = g(29, 27.5);
    c.rect(top_left.x(), top_left.y(), bottom_right.x() - top_left.x(),
           bottom_right.y() - top_left.y(), white);
    c.rect(top_left.x(), bottom_right.y() - g.n(1.5), bottom_right.x() - top_left.x(), g.n(1.5),
           cream);
    // The rolled ends.
    for (const double x : {2.0, 28.0}) {
        const QPoint end = g(x, 18), size = g(2, 10.5);
        c.rect(end.x(), end.y(), size.x(), size.y(), mist);
        c.rect(end.x() + size.x() / 2, end.y(), size.x() - size.x() / 2, size.y(), slate);
        c.hline(end.x(), end.x() + size.x() - 1, end.y(), white);
    }
    // A gold line round the text, and the lines of writing.
    const int inset = g.n(1.2);
    c.rect(top_left.x() + inset, top_left.y() + inset, bottom_right.x() - top_left.x() - 2 * inset,
           1, amber);
    c.rect(top_left.x() + inset, bottom_right.y() - inset - g.n(1.5),
           bottom_right.x() - top_left.x() - 2 * inset, 1, amber);
    for (const double y : {21.5, 23.5, 25.5})
        for (const auto& [x0, x1] : {std::pair{5.0, 12.5}, std::pair{19.5, 27.0}}) {
            const QPoint a = g(x0, y), b = g(x1, y);
            c.rect(a.x(), a.y(), b.x() - a.x(), std::max(1, g.n(0.5)), slate);
        }
    // The ribbon round it and its bow.
    const QPoint ribbon = g(15, 17.5), ribbon_end = g(17, 27.5);
    c.rect(ribbon.x(), ribbon.y(), ribbon_end.x() - ribbon.x(), ribbon_end.y() - ribbon.y(), red);
    c.rect((ribbon.x() + ribbon_end.x()) / 2, ribbon.y(), (ribbon_end.x() - ribbon.x()) / 2,
           ribbon_end.y() - ribbon.y(), crimson);
    c.polygon({g(16, 27.5), g(12.5, 26), g(12.5, 29.5)}, red);
    c.polygon({g(16, 27.5), g(19.5, 26), g(19.5, 29.5)}, crimson);
    c.polygon({g(15.5, 28), g(14, 30.5), g(15, 30.8)}, red);
    c.polygon({g(16.5, 28), g(18, 30.5), g(17, 30.8)}, crimson);
    const QPoint knot = g(16, 27.7);
    c.ellipse(knot.x(), knot.y(), g.n(1), g.n(0.8), scarlet);
}

void mortarboard(Canvas& c, const Grid& g) {
    // The cap below the board, darker on its shaded right.
    c.polygon({g(9, 9), g(24, 9), g(24, 15.5), g(16.5, 16.5), g(9, 15.5)}, ink);
    c.polygon({g(17, 9), g(24, 9), g(24, 15.5), g(17, 16.3)}, night);
    // The board: lit on its top-left half, a rim underneath.
    c.polygon({g(16.5, 2.5), g(31, 7.5), g(16.5, 12.5), g(2, 7.5)}, night);
    c.polygon({g(16.5, 2), g(30.5, 7), g(16.5, 11.8), g(2.5, 7)}, ink);
    c.polygon({g(16.5, 2), g(30.5, 7), g(16.5, 7), g(2.5, 7)}, navy);
    c.line(g(3.5, 7).x(), g(3.5, 7).y(), g(16.5, 2.4).x(), g(16.5, 2.4).y(), steel);
    // The button, the cord and the tassel.
    const QPoint button = g(16.5, 7), corner = g(26.5, 8), tuft = g(26.5, 14);
    for (int w = 0; w < g.n(0.6); ++w) {
        c.line(button.x(), button.y() + w, corner.x(), corner.y() + w, amber);
        c.line(corner.x() + w, corner.y(), tuft.x() + w, tuft.y(), amber);
    }
    c.ellipse(button.x(), button.y(), g.n(0.9), g.n(0.6), lemon);
    c.polygon({g(26.5, 13.5), g(28, 17.5), g(25, 17.5)}, lemon);
    c.polygon({g(26.5, 13.5), g(28, 17.5), g(26.7, 17.5)}, amber);
    c.rect(g(25.6, 13.5).x(), g(25.6, 13.5).y(), g.n(1.8), g.n(0.7), orange);
}

}  // namespace

Canvas small_icon_picture() {
    Canvas icon(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (const auto& [letter, colour] : kIconColours)
                if (kIconRows[static_cast<std::size_t>(y)][x] == letter) icon.px(x, y, colour);
    return icon;
}

Canvas icon_picture(int size) {
    const Grid grid(size);
    Canvas icon(size, size);
    diploma(icon, grid);
    mortarboard(icon, grid);
    for (int pass = 0; pass < size / 64; ++pass) icon.outline(night, pass > 0);
    return icon;
}

}  // namespace art
