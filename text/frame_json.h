// One JSON line that holds everything a step did and everything the game shows.
#pragma once

#include <string>

#include "core/game.h"
#include "text/text_display.h"

namespace sotsugyo {

std::string frame_json(const Game& game, const TextDisplay& display);

// A JSON string literal of UTF-8 text; bytes that are no valid UTF-8 become U+FFFD.
std::string json_string(std::string_view utf8);

}  // namespace sotsugyo
