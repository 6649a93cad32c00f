// The failures that end a handler and reach the error box, and the box's text rule.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>

#include "sjis.h"

namespace sotsugyo {

// A failure carrying the game's own message, in code page 932.
class GameError : public std::runtime_error {
  public:
    explicit GameError(sjis message)
        : std::runtime_error(message.bytes()), message_(std::move(message)) {}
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

// The one guard every front end runs a handler in: a failure that escapes the handler comes back
// as the error box's message, and the program goes on with the next event.
template <typename Handler>
std::optional<sjis> failure_of(Handler&& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const GameError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return to_sjis_lossy(e.what());
    }
}

}  // namespace sotsugyo
