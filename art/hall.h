// The ceremony hall (bak.bmp): the stage with its banner, lectern and flowers, and the seats.
#pragma once

#include "canvas.h"

namespace art {

inline constexpr int kPictureWidth = 200;
inline constexpr int kPictureHeight = 150;

// Where the stage's people stand: the lectern's centre and top, the stage floor.
inline constexpr int kLecternX = 100;
inline constexpr int kLecternTop = 60;
inline constexpr int kStageFloor = 86;

Canvas hall();
// The lectern alone, drawn over whoever stands behind it.
void draw_lectern(Canvas& canvas);

}  // namespace art
