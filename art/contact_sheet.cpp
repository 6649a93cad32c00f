// Lays the artwork out in rows on a neutral ground, each at 2x with its file name above it, then
// the overlays as the window places them.
#include "art/contact_sheet.h"

#include <QString>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "art/catalogue.h"
#include "art/lettering.h"
#include "art/palette.h"
#include "art/placements.h"

namespace art {

void save_contact_sheet(const std::string& path) {
    constexpr int kGap = 12, kLabel = 16, kWidth = 1424;
    struct Placed {
        Canvas picture;
        Canvas label;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, row_height = 0;
    const auto place = [&](Canvas picture, const std::string& name) {
        // The x > kGap test keeps a picture wider than the sheet from wrapping forever: the first
        // picture of a row never wraps, so with x = 12 a 1500-wide picture stays alone on that
        // row.
        if (x + picture.width() + kGap > kWidth && x > kGap) {
            x = kGap;
            // Each row takes the height of its tallest picture plus the label band above it and a
            // gap.
            y += row_height + kLabel + kGap;
            row_height = 0;
        }
        Canvas label = lettering(QString::fromStdString(name), {Face::gothic, 12}, pal::white);
        placed.push_back({std::move(picture), std::move(label), x, y});
        // Reads the width from placed.back(), because picture has been moved from.
        x += placed.back().picture.width() + kGap;
        row_height = std::max(row_height, placed.back().picture.height());
    };
    for (const Artwork& art : catalogue()) place(art.draw().doubled(), art.file);
    for (Placement& p : placements()) place(std::move(p.view), p.label);
    // row_height still holds the last row's height, since it is reset only when a row wraps.
    Canvas sheet(kWidth, y + row_height + kLabel + kGap, pal::steel);
    for (const Placed& p : placed) {
        sheet.blit(p.label, p.x, p.y);
        // The picture sits kLabel pixels below its label.
        sheet.blit(p.picture, p.x, p.y + kLabel);
    }
    if (!sheet.image().save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace art
