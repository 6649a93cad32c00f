// Composes the picture area the way the window does: the background stretched to 400 x 300, the
// overlay's picture stretched over it from its left edge, its bottom-left colour left out.
#include "art/placements.h"

#include <QString>
#include <stdexcept>

#include "art/artwork.h"
#include "art/hall.h"
#include "art/sheets.h"

namespace art {
namespace {

constexpr int kViewWidth = 400, kViewHeight = 300;

// A picture stretched by whole factors, as the picture slots show it.
Canvas stretched(const Canvas& picture, int factor) {
    Canvas big = picture;
    for (int f = factor; f > 1; f /= 2) big = big.doubled();
    return big;
}

// The overlay's picture (200 x 150 at 2x) over the background with its box at `left`.
Canvas overlaid(const Canvas& background, const Canvas& overlay, int left) {
    Canvas view = stretched(background, 2);
    const Canvas top = stretched(overlay, kViewWidth / overlay.width());
    const QRgb key = overlay.at(0, overlay.height() - 1);
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x)
            if (top.at(x, y) != key) view.px(x + left, y, top.at(x, y));
    return view;
}

// The hall after a diploma animation: its seventh frame in place at the top of the stage.
Canvas hall_after_diploma() {
    Canvas background = hall();
    const Canvas sheet = diploma_sheet();
    background.blit(sheet.cut(600, 0, 100, 100), 50, 0);
    return background;
}

// The snow picture in its slot at (300, 0), 100 x 200.
void with_snow(Canvas& view) {
    view.blit(snow_sheet().cut(50, 0, 50, 100).doubled(), 300, 0);
}

}  // namespace

std::vector<Placement> placements() {
    std::vector<Placement> all;
    const struct {
        const char* name;
        Canvas sheet;
    } commands[] = {
        {"kiritu", stand_up_sheet()}, {"kougeki", hit_sheet()}, {"magic", magic_sheet()}};
    for (const auto& [name, sheet] : commands)
        for (int k = 0; k < 2; ++k)
            for (const int left : {0, -51}) {
                const Canvas frame = sheet.cut(k * kCommandWidth, 0, kCommandWidth, kCommandHeight);
                all.push_back(
                    {std::string(name) + " " + std::to_string(k) + " at " + std::to_string(left),
                     overlaid(hall(), frame, left)});
            }
    const Canvas after = hall_after_diploma();
    const struct {
        const char* name;
        Canvas picture;
    } speeches[] = {{"touji1", speech_picture(1)},
                    {"touji2", speech_picture(2)},
                    {"bak3", celebration_picture()}};
    for (const auto& [name, picture] : speeches) {
        Canvas view = overlaid(after, picture, -51);
        with_snow(view);
        all.push_back({std::string(name) + " at -51", std::move(view)});
    }
    return all;
}

void save_placements(const std::string& folder) {
    for (const Placement& p : placements()) {
        QString name = QString::fromStdString(p.label);
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString path = QString::fromStdString(folder) + "/" + name + ".png";
        if (!p.view.image().save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace art
