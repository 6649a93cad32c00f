// The pictures compiled into the program: the sprite sheets (:/sheets/), the seal (:/pictures/)
// and the window's icon (:/icons/).
#pragma once

#include <QImage>
#include <QString>

namespace sotsugyo::ui {

// Makes them readable; naming their registration also makes the linker keep them. Cheap to repeat.
void register_compiled_pictures();

// A compiled-in bitmap, decoded by the game's own reader: Qt's would first look through its image
// plugins, a cost the window's start need not pay. A null image when there is none.
QImage compiled_bitmap(const QString& resource);

}  // namespace sotsugyo::ui
