// Whole-file reading and atomic replacement, failing with the game's I/O error texts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "sjis.h"

namespace sotsugyo {

// The game's text for a failed open, read or write with system error `err`.
sjis io_error_text(int err);

// The whole of a regular file of at most `max_bytes` bytes; throws GameError
// with the game's texts when it cannot be read. A FIFO, a device, a socket or
// a folder is refused without waiting on it, and a longer file fails after
// reading one byte past the limit.
std::string read_whole_file(const std::filesystem::path& file, std::size_t max_bytes);

// Writes `bytes` to a new file beside `file`, flushes it and renames it over
// `file`, so that a failure half-way leaves the old content in place and no
// temporary file behind. A link is kept: the regular file it finally names is
// replaced, or created when the link dangles. Anything else it may name, and a
// read-only file, is refused as the system refuses writing into it.
// With a `backup`, the content replaced stays there, whole, when the file existed; a backup that
// cannot be made does not stop the replacement, and a refused one leaves the backup untouched.
void replace_file(const std::filesystem::path& file, const std::string& bytes,
                  const std::optional<std::filesystem::path>& backup = std::nullopt);

}  // namespace sotsugyo
