// The system's file operations, their refusals given the game's texts.
#include "core/file_io.h"

#include "core/game_error.h"
#include "core/io_error_text.h"

namespace sotsugyo {

FileStart read_file_start(const std::filesystem::path& file, std::size_t max_bytes) {
    // The platform read is wrapped so that its refusals reach the caller as GameError with the
    // game's texts.
    return with_game_io_texts([&] { return platform::read_file_start(file, max_bytes); });
}

std::string read_whole_file(const std::filesystem::path& file, std::size_t max_bytes) {
    FileStart start = read_file_start(file, max_bytes);
    // whole is false when the file ran past max_bytes; that case fails with the too-big text
    // instead of returning a partial start.
    if (!start.whole) throw GameError(io_error_text(platform::FailureKind::too_big));
    return std::move(start.bytes);
}

void replace_file(const std::filesystem::path& file, const std::string& bytes,
                  const std::optional<std::filesystem::path>& backup) {
    with_game_io_texts([&] { platform::replace_file(file, bytes, backup); });
}

}  // namespace sotsugyo
