// Writes finished pictures as uncompressed Windows bitmaps: 24-bit, or 8-bit on the palette.
#pragma once

#include <string>

#include "art/canvas.h"

namespace art {

// Both refuse (throw std::runtime_error) a picture with a pixel outside the palette and the key:
// that is how a blended or stray colour is caught at build time.
void save_bmp24(const Canvas& picture, const std::string& path);
// Palette entries 0-31 are the palette in its order, 32 the key, the rest unused black.
void save_bmp8(const Canvas& picture, const std::string& path);

}  // namespace art
