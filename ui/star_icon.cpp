// The star drawn from its rows: "." lets the button face through, "#" black, "o" yellow.
#include "star_icon.h"

#include <QImage>
#include <QPixmap>
#include <array>

namespace sotsugyo::ui {

QIcon star_icon() {
    static constexpr std::array<const char*, 16> rows = {
        "................", ".....##.........", "....####........", "....#oo##.......",
        "...##ooo#####...", ".###oooooooo##..", ".#oooooooo####..", ".#oooooooo#.....",
        "..##ooooooo#....", "...#oooooooo##..", "...#ooo##oooo##.", "...#oo####oooo#.",
        "...####...#####.", "...##...........", "................", "................",
    };
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            switch (rows[y][x]) {
                case '#': image.setPixel(x, y, qRgb(0, 0, 0)); break;
                case 'o': image.setPixel(x, y, qRgb(255, 255, 0)); break;
                default: image.setPixel(x, y, qRgba(0, 0, 0, 0)); break;
            }
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace sotsugyo::ui
