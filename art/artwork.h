// The drawings of the artwork, one function each, listed by the catalogue.
#pragma once

#include "art/canvas.h"

namespace art {

Canvas title_picture();           // bak2.bmp
Canvas diploma_picture();         // syosyo.bmp
Canvas speech_picture(int pose);  // touji1.bmp, touji2.bmp: pose 1 or 2
Canvas celebration_picture();     // bak3.bmp
Canvas icon_picture(int size);    // the program icon, 64 or 128 pixels square
Canvas small_icon_picture();      // the program icon at 32 pixels: the design's rows as they are

}  // namespace art
