// Turns rows of letters into a picture with a transparent background.
#include "ui/pixel_art.h"

#include <QPixmap>
#include <cstring>

#include "ui/window_scale.h"

namespace sotsugyo::ui {

QImage draw_rows(std::span<const char* const> rows,
                 std::initializer_list<std::pair<char, QRgb>> palette) {
    const int width = static_cast<int>(std::strlen(rows[0]));
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            for (const auto& [letter, colour] : palette)
                if (rows[static_cast<std::size_t>(y)][x] == letter) image.setPixel(x, y, colour);
        }
    }
    return image;
}

QIcon pixel_icon(const QImage& image) {
    // The largest scale on a screen that the desktop already doubles.
    constexpr int kLargestFactor = 2 * kMaxScale;
    QIcon icon;
    for (int factor = 1; factor <= kLargestFactor; ++factor)
        icon.addPixmap(QPixmap::fromImage(image.scaled(image.size() * factor)));
    return icon;
}

}  // namespace sotsugyo::ui
