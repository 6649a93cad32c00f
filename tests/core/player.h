// File modes bind a test as they bind a player: the superuser, whom modes do not stop, hands
// the test's folder to the unprivileged user `nobody` and acts as that user.
#pragma once

#include <filesystem>
#include <functional>

#include "core/sjis.h"

namespace sotsugyo::testing {

bool running_as_superuser();

// Makes `path` (not what is inside it) the player's own; nothing to do for an ordinary user.
void hand_to_player(const std::filesystem::path& path);

// Runs `action` in a child process as the player and gives its GameError's message, or kNoError.
// Any other failure of the action fails the test.
sjis error_as_player(const std::function<void()>& action);

}  // namespace sotsugyo::testing
