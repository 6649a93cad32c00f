// The ceremony hall (bak.bmp): the stage with its banner, lectern and flowers, and the seats.
#pragma once

#include "art/canvas.h"

namespace art {

inline constexpr int kPictureWidth = 200;
inline constexpr int kPictureHeight = 150;

// Where the stage's people stand: the lectern's centre and top, the stage floor.
inline constexpr int kLecternX = 100;
inline constexpr int kLecternTop = 60;
inline constexpr int kStageFloor = 86;

// Where the principal is: in his chair beside the lectern, as the hall shows him between his
// turns, or away from it, at the lectern, where the diploma frames draw him.
enum class Principal { seated, away };
// The right block of seats ends here; the grand piano stands beyond it, so that a crowd drawn
// over the seats can end before the picture's right edge.
inline constexpr int kSeatsRight = 160;

Canvas hall(Principal principal = Principal::seated);
// The lectern alone, drawn over whoever stands behind it.
void draw_lectern(Canvas& canvas);

}  // namespace art
