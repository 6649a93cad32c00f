// Small pictures written in the source as rows of letters, one letter a pixel.
#pragma once

#include <QIcon>
#include <QImage>
#include <span>
#include <utility>

namespace sotsugyo::ui {

// Each letter of `rows` is looked up in `palette`; any other letter is transparent.
QImage draw_rows(std::span<const char* const> rows,
                 std::initializer_list<std::pair<char, QRgb>> palette);

// An icon of `image` with copies enlarged by whole factors without smoothing: on a scaled screen
// Qt picks the copy of the size it draws, and the pixels stay hard squares.
QIcon pixel_icon(const QImage& image);

}  // namespace sotsugyo::ui
