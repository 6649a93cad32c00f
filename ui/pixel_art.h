// Small pictures written in the source as rows of letters, one letter a pixel.
#pragma once

#include <QImage>
#include <span>
#include <utility>

namespace sotsugyo::ui {

// Each letter of `rows` is looked up in `palette`; any other letter is transparent.
QImage draw_rows(std::span<const char* const> rows,
                 std::initializer_list<std::pair<char, QRgb>> palette);

}  // namespace sotsugyo::ui
