// Frames are plain pixel copies from the sheets into the pictures the slots hold, so a frame stays
// in its picture after the animation until a picture file replaces it.
#include "ui/picture_effects.h"

#include <QPainter>
#include <QThread>
#include <utility>

namespace sotsugyo::ui {
namespace {

using std::chrono::milliseconds;

// How long each frame of an animation stays on screen. The stand-up and the diploma are paced
// by the ceremony; a hit and a spell get just long enough to be seen without slowing a battle.
milliseconds frame_time(Sheet sheet) {
    switch (sheet) {
        case Sheet::kiritu: return milliseconds(200);
        case Sheet::kougeki: return milliseconds(150);
        case Sheet::magic: return milliseconds(150);
        case Sheet::dipura: return milliseconds(200);
        case Sheet::yuki: break;  // the snow tick holds nothing
    }
    return milliseconds(0);
}

// A command frame doubled over a 200 x 150 picture; the diploma at the top centre of one.
constexpr QRect kCommandPlace(0, 0, 200, 150);
constexpr QRect kDiplomaPlace(50, 0, 100, 100);
// The snow picture holds exactly one frame.
constexpr QRect kSnowPlace(0, 0, 50, 100);

// A picture to paint on: the slot's own, or a blank one of the slot's size when it has none.
QImage paintable_picture(const PictureSlot& slot) {
    if (slot.image().isNull()) {
        QImage blank(slot.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    const QImage::Format format = slot.image().format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) return slot.image();
    return slot.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void PictureEffects::sleep(milliseconds duration) {
    QThread::msleep(static_cast<unsigned long>(duration.count()));
}

PictureEffects::PictureEffects(PictureSlot& background, PictureSlot& overlay, PictureSlot& snow,
                               Pause pause)
    : background_(background), overlay_(overlay), snow_(snow), pause_(std::move(pause)) {
    snow_.set_image(sheets_.image(Sheet::yuki)
                        .copy(sheets_.frame(Sheet::yuki, sheets_.frames(Sheet::yuki) - 1)));
}

void PictureEffects::command_animation(Sheet sheet) {
    overlay_.show();
    for (int k = 0; k < sheets_.frames(sheet); ++k) {
        draw(overlay_, sheet, k, kCommandPlace);
        hold(overlay_, frame_time(sheet));
    }
    overlay_.hide();
}

void PictureEffects::diploma_animation() {
    overlay_.hide();
    for (int k = 0; k < sheets_.frames(Sheet::dipura); ++k) {
        draw(background_, Sheet::dipura, k, kDiplomaPlace);
        hold(background_, frame_time(Sheet::dipura));
    }
}

void PictureEffects::snow_frame(int frame) {
    draw(snow_, Sheet::yuki, frame, kSnowPlace);
}

void PictureEffects::draw(PictureSlot& slot, Sheet sheet, int frame, QRect to) {
    QImage picture = paintable_picture(slot);
    {
        QPainter painter(&picture);
        // Source, not blending: the frame's pixels replace the picture's, key colour included.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(to, sheets_.image(sheet), sheets_.frame(sheet, frame));
    }
    slot.set_image(std::move(picture));
}

void PictureEffects::hold(PictureSlot& slot, milliseconds duration) {
    slot.repaint();
    pause_(duration);
}

}  // namespace sotsugyo::ui
