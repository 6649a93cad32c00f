// The game's words for a file operation the system refused.
#pragma once

#include "core/game_error.h"
#include "core/sjis.h"
#include "platform/system_failure.h"

namespace sotsugyo {

// The game's text for a failed open, read or write.
sjis io_error_text(const platform::Failure& failure);

// The same for a failure of `kind`, numbered as the system numbers it.
sjis io_error_text(platform::FailureKind kind);

// Runs `operation`, a call into platform/, so that a refusal of the system fails with a GameError
// that carries the game's text.
template <typename Operation>
decltype(auto) with_game_io_texts(Operation&& operation) {
    try {
        return operation();
    } catch (const platform::SystemError& refused) {
        throw GameError(io_error_text(refused.failure()));
    }
}

}  // namespace sotsugyo
