// The resource registration, and the bitmaps read from it without Qt's image readers.
#include "ui/compiled_pictures.h"

#include <QResource>
#include <QtGlobal>
#include <string_view>

#include "picture/bitmap_file.h"

// Outside any namespace: the registration is a global function of the generated resource code.
static void register_resources() {
    Q_INIT_RESOURCE(sotsugyo_sheets);
}

namespace sotsugyo::ui {

void register_compiled_pictures() {
    register_resources();
}

QImage compiled_bitmap(const QString& resource) {
    register_compiled_pictures();
    const QByteArray bytes = QResource(resource).uncompressedData();
    try {
        return decode_bitmap(std::string_view(bytes.constData(), bytes.size()));
    } catch (const std::exception&) {  // built by make_art: only a broken build gets here
        return {};
    }
}

}  // namespace sotsugyo::ui
