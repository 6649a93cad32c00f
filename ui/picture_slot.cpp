// Paints a slot's bitmap; the transparent key is read from the bitmap each time it is painted.
#include "ui/picture_slot.h"

#include <QPainter>
#include <utility>

namespace sotsugyo::ui {
namespace {

// Every pixel of the bottom-left pixel's colour becomes see-through.
QImage keyed(const QImage& image) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (row[x] == key) row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

}  // namespace

PictureSlot::PictureSlot(Keying keying, QWidget* parent) : QWidget(parent), keying_(keying) {}

void PictureSlot::set_image(QImage image) {
    image_ = std::move(image);
    update();
}

void PictureSlot::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    // No SmoothPixmapTransform: stretched pixels stay sharp squares.
    painter.drawImage(rect(), keying_ == Keying::bottom_left_key ? keyed(image_) : image_);
}

}  // namespace sotsugyo::ui
