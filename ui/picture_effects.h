// The frame animations of the picture area: the three command animations on the overlay, the
// diploma handed over on the background, and the snow in its own small picture.
#pragma once

#include <chrono>
#include <functional>

#include "ui/picture_slot.h"
#include "ui/sprite_sheets.h"

namespace sotsugyo::ui {

class PictureEffects {
  public:
    // Holds a frame on screen: the thread waits, so no timer ticks and input waits its turn.
    using Pause = std::function<void(std::chrono::milliseconds)>;
    static void sleep(std::chrono::milliseconds duration);

    // Gives `snow` its own picture at once: a copy of the snow's last frame.
    PictureEffects(PictureSlot& background, PictureSlot& overlay, PictureSlot& snow,
                   Pause pause = sleep);

    // Shows the overlay, draws the sheet's two frames doubled over its picture, hides it again.
    void command_animation(Sheet sheet);
    // Hides the overlay and draws the seven diploma frames at the top centre of the background.
    void diploma_animation();
    // Draws snow frame 0, 1 or 2 into the snow picture; it is repainted in the normal course.
    void snow_frame(int frame);

  private:
    // Copies a sheet frame into `to` of the slot's picture, giving the slot a blank one first.
    void draw(PictureSlot& slot, Sheet sheet, int frame, QRect to);
    // Puts a frame just drawn on screen before the pause.
    void hold(PictureSlot& slot, std::chrono::milliseconds duration);

    PictureSlot& background_;
    PictureSlot& overlay_;
    PictureSlot& snow_;
    Pause pause_;
    SpriteSheets sheets_;
};

}  // namespace sotsugyo::ui
