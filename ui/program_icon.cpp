// The icon make_art draws for the desktop, compiled in: the 32-pixel design and its redrawings at
// 64 and 128 pixels, so that a scaled title bar shows the finer drawing rather than an enlargement.
#include "ui/program_icon.h"

namespace sotsugyo::ui {

QIcon program_icon() {
    QIcon icon;
    // With their sizes given, the files are read only when a size is first drawn, not at start.
    for (const int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace sotsugyo::ui
