// The one palette of every picture, sheet, seal and icon (ENDESGA 32), and the key colour outside
// it.
#pragma once

#include <QRgb>
#include <array>
#include <optional>

namespace art {

// ENDESGA 32 in its published order.
inline constexpr std::array<QRgb, 32> kPalette = {
    0xFFBE4A2F, 0xFFD77643, 0xFFEAD4AA, 0xFFE4A672, 0xFFB86F50, 0xFF733E39, 0xFF3E2731, 0xFFA22633,
    0xFFE43B44, 0xFFF77622, 0xFFFEAE34, 0xFFFEE761, 0xFF63C74D, 0xFF3E8948, 0xFF265C42, 0xFF193C3E,
    0xFF124E89, 0xFF0099DB, 0xFF2CE8F5, 0xFFFFFFFF, 0xFFC0CBDC, 0xFF8B9BB4, 0xFF5A6988, 0xFF3A4466,
    0xFF262B44, 0xFF181425, 0xFFFF0044, 0xFF68386C, 0xFFB55088, 0xFFF6757A, 0xFFE8B796, 0xFFC28569,
};

// Pure magenta: what an overlay or a sheet frame shows through. No palette colour equals it.
inline constexpr QRgb kKey = 0xFFFF00FF;

// Our names for the palette's colours.
namespace pal {
inline constexpr QRgb rust = kPalette[0], clay = kPalette[1], cream = kPalette[2],
                      sand = kPalette[3], wood = kPalette[4], bark = kPalette[5],
                      umber = kPalette[6], crimson = kPalette[7], red = kPalette[8],
                      orange = kPalette[9], amber = kPalette[10], lemon = kPalette[11],
                      leaf = kPalette[12], green = kPalette[13], pine = kPalette[14],
                      forest = kPalette[15], ocean = kPalette[16], sky = kPalette[17],
                      aqua = kPalette[18], white = kPalette[19], mist = kPalette[20],
                      slate = kPalette[21], steel = kPalette[22], navy = kPalette[23],
                      ink = kPalette[24], night = kPalette[25], scarlet = kPalette[26],
                      plum = kPalette[27], rose = kPalette[28], pink = kPalette[29],
                      skin = kPalette[30], tan = kPalette[31];
}  // namespace pal

// The colour's place in kPalette, or nothing for a colour outside it.
std::optional<int> palette_index(QRgb colour);

// The darkest shade of a colour's own hue: what outlines a shape of that colour. The darkest
// colour, night, is outlined in a lighter blue instead.
QRgb outline_shade(QRgb colour);

// A lighter shade of a colour's own hue: what its edges facing the light take, so that dark
// shapes keep their outline against dark ones behind them.
QRgb rim_shade(QRgb colour);

}  // namespace art
