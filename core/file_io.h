// Whole-file reading and atomic replacement, failing with the game's I/O error texts.
#pragma once

#include <filesystem>
#include <string>

#include "sjis.h"

namespace sotsugyo {

// The game's text for a failed open, read or write with system error `err`.
sjis io_error_text(int err);

// The whole file; throws GameError with the game's texts when it cannot be read.
std::string read_whole_file(const std::filesystem::path& file);

// Writes `bytes` to a new file beside `file`, flushes it and renames it over
// `file`, so that a failure half-way leaves the old content in place. A
// read-only `file` is refused as the system refuses writing into it.
void replace_file(const std::filesystem::path& file, const std::string& bytes);

}  // namespace sotsugyo
