// Whole-file reading and atomic replacement, failing with the game's I/O error texts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "core/sjis.h"

namespace sotsugyo {

// The game's text for a failed open, read or write with system error `err`.
sjis io_error_text(int err);

// The first `max_bytes` bytes of a regular file, and whether they are all of it.
struct FileStart {
    std::string bytes;
    bool whole = true;
};

// Reads the start of a regular file, at most `max_bytes` of it whatever its size; throws
// GameError with the game's texts when it cannot be read. A FIFO, a device, a socket or a folder
// is refused without waiting on it.
FileStart read_file_start(const std::filesystem::path& file, std::size_t max_bytes);

// The whole of a regular file of at most `max_bytes` bytes, as read_file_start reads it; a
// longer file fails after reading one byte past the limit.
std::string read_whole_file(const std::filesystem::path& file, std::size_t max_bytes);

// Writes `bytes` to a new file beside `file`, flushes it and renames it over `file`, so that a
// failure half-way leaves the old content in place and no temporary file behind. A link is kept:
// the regular file it finally names is replaced, or created when the link dangles. Anything else
// it may name, a file marked read-only and a file the caller may not write are refused as the
// system refuses writing into it. Saves into one folder wait for each other, also across
// programs. The folder is flushed after the rename where that is allowed; a folder that may be
// written but not read still takes the save.
// With a `backup`, the content replaced stays there, whole, when the file existed; a backup that
// cannot be made does not stop the replacement, and a refused one leaves the backup untouched.
void replace_file(const std::filesystem::path& file, const std::string& bytes,
                  const std::optional<std::filesystem::path>& backup = std::nullopt);

// Puts the regular file that `file` names (through links) into `copy`, whole or not at all: a
// hard link where the system allows one, else a flushed copy. False when there is no regular
// file there or it cannot be kept; nothing is thrown.
bool keep_copy(const std::filesystem::path& file, const std::filesystem::path& copy);

}  // namespace sotsugyo
