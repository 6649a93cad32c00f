// The message a failing game operation ends with, for comparing with the texts the player sees.
#pragma once

#include <utility>

#include "core/game_error.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo::testing {

// What error_of gives for an action that did not fail.
inline const sjis kNoError = "no error"_sjis;

// The message of the GameError that `action` throws, or kNoError; any other exception fails the
// test as it escapes.
template <typename Action>
sjis error_of(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const GameError& e) {
        return e.message();
    }
    return kNoError;
}

}  // namespace sotsugyo::testing
