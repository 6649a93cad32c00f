// The first look at a bitmap file: headers whole, size sane, palette and pixels inside the file.
#pragma once

#include <string_view>

namespace sotsugyo {

// The largest picture side the game shows; its own pictures are 200 x 150.
constexpr int kMaxPictureSide = 2048;

// True when the headers describe a picture no wider or higher than kMaxPictureSide whose
// palette and pixel data lie inside the file, and whose run-length codes, if any, stay inside
// the picture and end properly. Decoding decides the rest.
bool bitmap_header_is_valid(std::string_view bytes);

}  // namespace sotsugyo
