// A command line longer than the input keeps at once, answered as the whole line would be.
#pragma once

#include <string>

#include "text/line_input.h"
#include "text/session.h"

namespace sotsugyo {

// Performs the line whose first piece is `first_piece`, reading its rest from `input` piece by
// piece: `type` types its text a piece at a time, a number after `key`, `tick` or `snow` keeps
// its value however many zeros lead it, and any other line is unknown, shown by its first piece.
// True when the command closed the window (never, as no long line is `close`).
bool perform_long_line(Session& session, LineInput& input, const std::string& first_piece);

}  // namespace sotsugyo
