// What every sheet shares: frames laid out from the left, command frames on the key colour.
#include "art/palette.h"
#include "art/sheets.h"

namespace art {

Canvas side_by_side(const std::vector<Canvas>& frames) {
    const int w = frames.front().width(), h = frames.front().height();
    Canvas sheet(w * static_cast<int>(frames.size()), h, kKey);
    for (std::size_t k = 0; k < frames.size(); ++k)
        sheet.blit(frames[k], w * static_cast<int>(k), 0);
    return sheet;
}

Canvas command_frame() {
    return Canvas(kCommandWidth, kCommandHeight, kKey);
}

}  // namespace art
