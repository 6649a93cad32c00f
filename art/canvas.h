// A picture being drawn: pixels of the palette on a fill, with the shapes our drawings are made of.
#pragma once

#include <QImage>
#include <QPoint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace art {

// Fully transparent: a layer's empty pixel, never written into a finished picture.
inline constexpr QRgb kClear = 0x00000000;

class Canvas {
  public:
    Canvas(int width, int height, QRgb fill = kClear);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

    QRgb at(int x, int y) const;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    void px(int x, int y, QRgb c);
    void rect(int x, int y, int w, int h, QRgb c);
    void hline(int x0, int x1, int y, QRgb c) { rect(x0, y, x1 - x0 + 1, 1, c); }
    void vline(int x, int y0, int y1, QRgb c) { rect(x, y0, 1, y1 - y0 + 1, c); }
    void line(int x0, int y0, int x1, int y1, QRgb c);
    // A filled ellipse centred on (cx, cy) with radii rx and ry.
    void ellipse(int cx, int cy, int rx, int ry, QRgb c);
    // The ring between two ellipses sharing a centre.
    void ring(int cx, int cy, int rx, int ry, int thickness, QRgb c);
    void polygon(std::initializer_list<QPoint> points, QRgb c);
    void polygon(const std::vector<QPoint>& points, QRgb c);
    // A checkerboard of two colours: the one shade between two palette colours.
    void dither(int x, int y, int w, int h, QRgb a, QRgb b);
    // Replaces every pixel of colour `from` inside the rectangle.
    void recolour(int x, int y, int w, int h, QRgb from, QRgb to);

    // Copies the layer's drawn pixels with its top left at (x, y); flipped mirrors it.
    void blit(const Canvas& layer, int x, int y, bool flipped = false);
    // Lights the drawn pixels that face the top left (their neighbour above or to the left is
    // clear) in a lighter shade of their own colour.
    void rim_light();
    // Gives the drawn pixels a one-pixel outline in the darkest shade of their own colour.
    void outline();
    // Gives the drawn pixels a one-pixel outline of one colour; diagonal also fills the corners.
    void outline(QRgb colour, bool diagonal);
    // The part of the canvas from (x, y), w x h.
    Canvas cut(int x, int y, int w, int h) const;
    // Each pixel doubled in both directions.
    Canvas doubled() const;

  private:
    explicit Canvas(QImage image) : image_(std::move(image)) {}
    QImage image_;
};

// A small drawing written as rows of letters, one letter a pixel; letters missing from the
// colours (and '.') stay clear.
struct Sprite {
    std::initializer_list<const char*> rows;
    std::initializer_list<std::pair<char, QRgb>> colours;
};
Canvas draw_sprite(const Sprite& sprite);

}  // namespace art
