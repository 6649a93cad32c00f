// Every picture the build draws: its file name, where it goes and how it is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/canvas.h"

namespace art {

enum class Kind {
    scene,     // 24-bit bitmap in the program folder's cg/
    sheet,     // 8-bit palette bitmap compiled in under :/sheets/
    resource,  // 24-bit bitmap compiled in under :/pictures/
    icon,      // PNG for the desktop
};

struct Artwork {
    std::string file;
    Kind kind;
    std::function<Canvas()> draw;
};

const std::vector<Artwork>& catalogue();

}  // namespace art
