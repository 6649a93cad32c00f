// The sprite sheets the effects copy frames from: frames side by side from the left edge.
#pragma once

#include <vector>

#include "art/canvas.h"

namespace art {

Canvas stand_up_sheet();  // kiritu: 2 frames of 100 x 75, rows of graduates rising
Canvas hit_sheet();       // kougeki: 2 frames of 100 x 75, a thrown chalk and its impact
Canvas magic_sheet();     // magic: 2 frames of 100 x 75, a glowing circle and stars
Canvas diploma_sheet();   // dipura: 7 frames of 100 x 100, the diploma handed over on stage
Canvas snow_sheet();      // yuki: 3 frames of 50 x 100, snow falling past a window; loops

// The frames laid side by side, all of one size.
Canvas side_by_side(const std::vector<Canvas>& frames);

// A command frame: 100 x 75 on the key colour, which also fills its four corners.
inline constexpr int kCommandWidth = 100, kCommandHeight = 75;
Canvas command_frame();

// A command frame is doubled over the hall with the overlay at left 0 or, from the valedictory
// speech on, 51 window pixels (12.75 frame pixels) to the left; there the frame's right edge
// ends inside the window. Aimed between the two, the effects strike the lectern and the
// principal's chair from either place.
inline constexpr int kCommandAimX = 58, kCommandAimY = 28;
// Nothing reaches the frame's last columns, so nothing ends in a hard edge where the moved
// overlay's box ends.
inline constexpr int kCommandRight = 91;

}  // namespace art
