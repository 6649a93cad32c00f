// Whether a picture file is a bitmap the game can show: one rule for every front end.
#pragma once

#include <QImage>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace sotsugyo {

// No bitmap within the side limit comes near this size.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{32} << 20;

// The Windows bitmap at `file`. Throws the game's picture errors: "cannot open" when the file
// cannot be read (missing, not a regular file, too large), "not a bitmap" when its bytes are no
// sound bitmap.
QImage load_bitmap(const std::filesystem::path& file);

// The picture held by a bitmap file's bytes; throws "not a bitmap" when they are no sound bitmap.
QImage decode_bitmap(std::string_view bytes);

}  // namespace sotsugyo
