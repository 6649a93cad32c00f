// The two ways to drive the game from a terminal: JSON lines for programs, a screen for people.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "text/options.h"

namespace sotsugyo {

int run_json_mode(const Options& options, uint32_t seed, std::istream& in, std::ostream& out);
int run_terminal_mode(const Options& options, uint32_t seed, std::istream& in, std::ostream& out);

}  // namespace sotsugyo
