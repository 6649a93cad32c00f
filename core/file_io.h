// Whole-file reading and atomic replacement, failing with the game's I/O error texts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/durable_file.h"
#include "platform/file_start.h"

namespace sotsugyo {

using platform::FileStart;

// platform::read_file_start: at most `max_bytes` of a regular file, without waiting on anything
// else; throws GameError with the game's texts when it cannot be read.
FileStart read_file_start(const std::filesystem::path& file, std::size_t max_bytes);

// The whole of a regular file of at most `max_bytes` bytes, as read_file_start reads it; a
// longer file fails as too big after reading one byte past the limit.
std::string read_whole_file(const std::filesystem::path& file, std::size_t max_bytes);

// platform::replace_file: the new content whole or the old one, with the replaced content kept
// in `backup`; throws GameError with the game's texts.
void replace_file(const std::filesystem::path& file, const std::string& bytes,
                  const std::optional<std::filesystem::path>& backup = std::nullopt);

// platform::keep_copy: the regular file `file` names, put whole into `copy`; false when it
// cannot be kept.
using platform::keep_copy;

}  // namespace sotsugyo
