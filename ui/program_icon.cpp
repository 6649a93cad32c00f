// The icon drawn from the design's rows, which art/ keeps beside its larger versions.
#include "program_icon.h"

#include "../art/program_icon_rows.h"
#include "pixel_art.h"

namespace sotsugyo::ui {

QIcon program_icon() {
    const auto& c = art::kIconColours;
    return pixel_icon(draw_rows(art::kIconRows, {c[0], c[1], c[2], c[3], c[4], c[5]}));
}

}  // namespace sotsugyo::ui
