// Whether a file's bytes form a Windows bitmap the game can show.
#pragma once

#include <string_view>

namespace sotsugyo {

bool is_valid_bitmap(std::string_view bytes);

}  // namespace sotsugyo
