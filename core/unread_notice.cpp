// Said in English on a terminal, as the programs' other diagnostics are; the error box itself
// keeps the game's own words.
#include "core/unread_notice.h"

namespace sotsugyo {

std::optional<std::string> unread_notice(const Game& game) {
    if (!game.load_failed() || !game.unread_copy()) return std::nullopt;
    return "my.dat could not be read; it is kept as " + game.unread_copy()->string() +
           ", and the close writes a new my.dat but leaves my.dat.bak as it is";
}

}  // namespace sotsugyo
