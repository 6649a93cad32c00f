// Replacing a file so that a crash leaves the old content or the new one, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sotsugyo::platform {

// Writes `bytes` to a new file beside `file`, flushes it and renames it over `file`, so that a
// failure half-way leaves the old content in place and no temporary file behind. A link is kept:
// the regular file it finally names is replaced, or created when the link dangles. Anything else
// it may name, a file marked read-only and a file the caller may not write are refused as the
// system refuses writing into it. Saves into one folder wait for each other, also across
// programs. The folder is flushed after the rename where that is allowed; a folder that may be
// written but not read still takes the save.
// With a `backup`, the content replaced stays there, whole, when the file existed; a backup that
// cannot be made does not stop the replacement, and a refused one leaves the backup untouched.
// Throws SystemError.
void replace_file(const std::filesystem::path& file, const std::string& bytes,
                  const std::optional<std::filesystem::path>& backup = std::nullopt);

// Puts the regular file that `file` names (through links) into `copy`, whole or not at all: a
// hard link where the system allows one, else a flushed copy. False when there is no regular
// file there or it cannot be kept; nothing is thrown.
bool keep_copy(const std::filesystem::path& file, const std::filesystem::path& copy);

}  // namespace sotsugyo::platform
