// Only the bitmap format counts: a file of another picture format under a .bmp name is no valid
// bitmap.
#include "picture_file.h"

#include <QFile>

#include "picture_errors.h"

namespace sotsugyo::ui {

QImage load_bitmap(const std::filesystem::path& file) {
    QFile in(QFile::decodeName(file.c_str()));
    if (!in.open(QIODevice::ReadOnly)) throw picture_cannot_open(file);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) throw picture_cannot_open(file);
    QImage image;
    if (!image.loadFromData(bytes, "BMP")) throw picture_not_a_bitmap();
    return image;
}

}  // namespace sotsugyo::ui
