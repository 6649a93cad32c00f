// Looks colours up in the palette and gives each its outline shade.
#include "art/palette.h"

#include <algorithm>
#include <utility>

namespace art {

std::optional<int> palette_index(QRgb colour) {
    const auto* found = std::find(kPalette.begin(), kPalette.end(), colour);
    if (found == kPalette.end()) return std::nullopt;
    return static_cast<int>(found - kPalette.begin());
}

// Most colours are edged in a darker shade of their hue. The darkest has none darker, so it is
// edged in a lighter one, a rim of light: black cloth or hair then keeps its shape against the
// black of the figure behind.
QRgb outline_shade(QRgb colour) {
    using namespace pal;
    static constexpr std::pair<QRgb, QRgb> shades[] = {
        {rust, umber},   {clay, bark},       {cream, tan},     {sand, bark},    {wood, umber},
        {bark, umber},   {umber, night},     {crimson, umber}, {red, crimson},  {orange, rust},
        {amber, clay},   {lemon, clay},      {leaf, pine},     {green, forest}, {pine, forest},
        {forest, night}, {ocean, ink},       {sky, ocean},     {aqua, ocean},   {white, slate},
        {mist, steel},   {slate, navy},      {steel, ink},     {navy, night},   {ink, night},
        {night, navy},   {scarlet, crimson}, {plum, umber},    {rose, plum},    {pink, rose},
        {skin, bark},    {tan, bark},
    };
    for (const auto& [from, to] : shades)
        if (from == colour) return to;
    return night;
}

QRgb rim_shade(QRgb colour) {
    using namespace pal;
    static constexpr std::pair<QRgb, QRgb> shades[] = {
        {night, ink}, {ink, navy},    {navy, steel}, {steel, slate}, {umber, bark},
        {bark, wood}, {wood, clay},   {tan, skin},   {skin, cream},  {crimson, red},
        {red, pink},  {forest, pine}, {pine, green}, {green, leaf},
    };
    for (const auto& [from, to] : shades)
        if (from == colour) return to;
    return colour;
}

}  // namespace art
