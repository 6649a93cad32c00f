// Words inside pictures, set in the IPA faces without anti-aliasing so they stay palette pixels.
#pragma once

#include <QString>

#include "art/canvas.h"

namespace art {

enum class Face { gothic, mincho };

// The two font files; loaded once, before any lettering is drawn.
void load_faces(const QString& gothic_file, const QString& mincho_file);

struct Letters {
    Face face = Face::gothic;
    int size = 12;  // pixels
    bool bold = false;
};

// The text in one colour on a clear layer cut tight around its ink.
Canvas lettering(const QString& text, Letters letters, QRgb colour);
// The same, one character under the other, each centred on the column.
Canvas vertical_lettering(const QString& text, Letters letters, QRgb colour, int spacing);

}  // namespace art
