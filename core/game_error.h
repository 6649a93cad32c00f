// The failures that end a handler and reach the error box, and the box's text rule.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/sjis.h"

namespace sotsugyo {

// A failure carrying the game's own message, in code page 932. what() gives the same message in
// UTF-8, so that a handler catching any std::exception, or a log, reads it right as well.
class GameError : public std::runtime_error {
  public:
    explicit GameError(sjis message)
        : std::runtime_error(to_utf8(message)), message_(std::move(message)) {}
    const sjis& message() const { return message_; }

  private:
    sjis message_;
};

// The error box ends a message with "." unless it is empty or already ends in
// "." or a character that sorts before it (a blank, "!", ")" ...).
inline sjis error_box_text(const sjis& message) {
    if (message.empty() || static_cast<unsigned char>(message.view().back()) <= '.') return message;
    return message + sj<u8".">();
}

// The game's message of any failure: a GameError's own bytes, any other's UTF-8 text converted.
inline sjis message_of(const std::exception& failure) {
    if (const auto* game = dynamic_cast<const GameError*>(&failure)) return game->message();
    return to_sjis_lossy(failure.what());
}

// The one guard every front end runs a handler in: a failure that escapes the handler comes back
// as the error box's message, and the program goes on with the next event.
template <typename Handler>
std::optional<sjis> failure_of(Handler&& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const std::exception& e) {
        return message_of(e);
    }
}

}  // namespace sotsugyo
