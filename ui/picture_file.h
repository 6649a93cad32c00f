// Reading a picture file for a picture control.
#pragma once

#include <QImage>
#include <filesystem>

namespace sotsugyo::ui {

// The Windows bitmap at `file`; throws the game's picture errors when it cannot be opened or is no
// bitmap.
QImage load_bitmap(const std::filesystem::path& file);

}  // namespace sotsugyo::ui
