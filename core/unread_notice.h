// The one line a front end writes on its diagnostics when my.dat could not be read but was kept.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace sotsugyo {

// UTF-8, without the program's name or a line end; none when the start read my.dat, or kept
// nothing of it (a missing file, a folder or device in its place, a folder that takes no file).
std::optional<std::string> unread_notice(const Game& game);

}  // namespace sotsugyo
