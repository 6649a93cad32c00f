// The overlays as the window shows them: each command frame over the hall with the overlay at
// left 0 and at left -51, the valedictory and clear pictures at -51 with the snow window beside.
#pragma once

#include <string>
#include <vector>

#include "art/canvas.h"

namespace art {

struct Placement {
    std::string label;
    Canvas view;  // 400 x 300: the picture area in window pixels
};

std::vector<Placement> placements();
// Each placement as a PNG in the folder, named after its label.
void save_placements(const std::string& folder);

}  // namespace art
