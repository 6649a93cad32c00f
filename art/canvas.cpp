// The drawing operations of a canvas: no anti-aliasing anywhere, so every pixel stays a palette
// one.
#include "art/canvas.h"

#include <QPainter>
#include <QPolygon>
#include <cstdlib>
#include <cstring>

#include "art/palette.h"

namespace art {

// ARGB32 keeps alpha, so kClear stays distinguishable from black and layers can tell drawn pixels
// from empty ones.
Canvas::Canvas(int width, int height, QRgb fill) : image_(width, height, QImage::Format_ARGB32) {
    image_.fill(fill);
}

QRgb Canvas::at(int x, int y) const {
    // Everything beyond the edge reads as kClear, so the neighbour tests in rim_light and outline
    // treat the border as empty without their own bounds checks.
    return inside(x, y) ? image_.pixel(x, y) : kClear;
}

void Canvas::px(int x, int y, QRgb c) {
    // Out-of-range writes are dropped, so every shape below may overhang the canvas.
    if (inside(x, y)) image_.setPixel(x, y, c);
}

void Canvas::rect(int x, int y, int w, int h, QRgb c) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) px(xx, yy, c);
}

// Integer Bresenham, both ends included; with dy negative, error picks an x step, a y step or
// both. From (0,0) to (3,1) it sets (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, QRgb c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        px(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, x0 += sx;
        if (twice <= dx) error += dx, y0 += sy;
    }
}

namespace {

bool in_ellipse(int dx, int dy, int rx, int ry) {
    // A zero or negative radius leaves only the centre inside; in ring this means a thickness
    // reaching a radius leaves just the centre pixel unset.
    if (rx <= 0 || ry <= 0) return dx == 0 && dy == 0;
    // Scaled to whole numbers; the +rx*ry term rounds the rim outwards a little, as hand-drawn.
    const long long a = static_cast<long long>(dx) * dx * ry * ry;
    const long long b = static_cast<long long>(dy) * dy * rx * rx;
    // With rx = ry = 2, (2,0) gives 16 against a limit of 18 and is inside, while (2,1) gives 20
    // and is outside.
    return a + b <= static_cast<long long>(rx) * rx * ry * ry + static_cast<long long>(rx) * ry;
}

}  // namespace

void Canvas::ellipse(int cx, int cy, int rx, int ry, QRgb c) {
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (in_ellipse(x, y, rx, ry)) px(cx + x, cy + y, c);
}

// Pixels inside the outer ellipse but outside the one shrunk by thickness; thickness 1 gives a
// one-pixel rim.
void Canvas::ring(int cx, int cy, int rx, int ry, int thickness, QRgb c) {
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (in_ellipse(x, y, rx, ry) && !in_ellipse(x, y, rx - thickness, ry - thickness))
                px(cx + x, cy + y, c);
}

void Canvas::polygon(std::initializer_list<QPoint> points, QRgb c) {
    polygon(std::vector<QPoint>(points), c);
}

void Canvas::polygon(const std::vector<QPoint>& points, QRgb c) {
    // Antialiasing is off and there is no pen, so every pixel of the polygon takes exactly the
    // brush colour and no stroke widens it.
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(c));
    painter.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
}

// The colour follows the canvas coordinates, not the rectangle, so two neighbouring dithered areas
// join without a seam.
void Canvas::dither(int x, int y, int w, int h, QRgb a, QRgb b) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) px(xx, yy, (xx + yy) % 2 ? b : a);
}

void Canvas::recolour(int x, int y, int w, int h, QRgb from, QRgb to) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (at(xx, yy) == from) px(xx, yy, to);
}

void Canvas::blit(const Canvas& layer, int x, int y, bool flipped) {
    for (int ly = 0; ly < layer.height(); ++ly)
        for (int lx = 0; lx < layer.width(); ++lx) {
            // With flipped set, the layer is read right to left, mirroring it horizontally.
            const QRgb c = layer.at(flipped ? layer.width() - 1 - lx : lx, ly);
            // Only pixels with alpha 0 are skipped; any other pixel replaces what is below it,
            // with no blending.
            if (qAlpha(c) != 0) px(x + lx, y + ly, c);
        }
}

void Canvas::rim_light() {
    // Decisions read the unchanged copy, so pixels changed in this pass do not alter their
    // neighbours' tests.
    const Canvas before = *this;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const QRgb c = before.at(x, y);
            if (qAlpha(c) == 0) continue;
            // at returns kClear above the top row and left of column 0, so those edge pixels are
            // always lit.
            if (qAlpha(before.at(x, y - 1)) == 0 || qAlpha(before.at(x - 1, y)) == 0)
                px(x, y, rim_shade(c));
        }
}

void Canvas::outline() {
    // Without the copy, pixels outlined earlier in the scan would count as drawn and the outline
    // would keep growing to the right and down.
    const Canvas before = *this;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (qAlpha(before.at(x, y)) != 0) continue;
            // Neighbours are tried above, left, right, then below, and the first drawn one sets
            // the shade where two colours meet.
            for (const QPoint step : {QPoint(0, -1), QPoint(-1, 0), QPoint(1, 0), QPoint(0, 1)}) {
                const QRgb next = before.at(x + step.x(), y + step.y());
                if (qAlpha(next) != 0) {
                    px(x, y, outline_shade(next));
                    break;
                }
            }
        }
}

void Canvas::outline(QRgb colour, bool diagonal) {
    const Canvas before = *this;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (qAlpha(before.at(x, y)) != 0) continue;
            bool near = false;
            // With diagonal false only the four side neighbours count, so corners stay clear.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((diagonal || dx == 0 || dy == 0) && qAlpha(before.at(x + dx, y + dy)) != 0)
                        near = true;
            if (near) px(x, y, colour);
        }
}

Canvas Canvas::cut(int x, int y, int w, int h) const {
    return Canvas(image_.copy(x, y, w, h));
}

Canvas Canvas::doubled() const {
    // The new canvas starts clear and each pixel is read from half its coordinates: (3,5) takes
    // (1,2).
    Canvas big(width() * 2, height() * 2);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) big.px(x, y, at(x / 2, y / 2));
    return big;
}

Canvas draw_sprite(const Sprite& sprite) {
    // The width comes from the first row, so rows must not be empty; a shorter row stops at its
    // terminator and a longer one is cut to this width.
    const int width = static_cast<int>(std::strlen(*sprite.rows.begin()));
    Canvas canvas(width, static_cast<int>(sprite.rows.size()));
    int y = 0;
    for (const char* row : sprite.rows) {
        // Letters matching no colour leave the pixel at the canvas fill, which is kClear.
        for (int x = 0; x < width && row[x]; ++x)
            for (const auto& [letter, colour] : sprite.colours)
                if (row[x] == letter) canvas.px(x, y, colour);
        ++y;
    }
    return canvas;
}

}  // namespace art
