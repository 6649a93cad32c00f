// Spring in pixels: cherry trees in blossom and single petals, placed by the seeded generator.
#pragma once

#include "art/canvas.h"
#include "art/random.h"

namespace art {

// A cloud of blossom on a clear layer, about rx by ry from its middle, lit from the top left
// and outlined where it meets the sky.
Canvas blossom_canopy(Random& random, int rx, int ry);
// One petal of two to four pixels in a light or a deeper pink, turned one of four ways.
void petal(Canvas& canvas, Random& random, int x, int y);
// Petals scattered over the rectangle with jitter, never in rows.
void scatter_petals(Canvas& canvas, Random& random, int x, int y, int w, int h, int count);

}  // namespace art
