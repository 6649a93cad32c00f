// Reading goes through the game's guarded file reader; decoding through Qt's bitmap reader alone,
// after the header check, so a file of another format under a .bmp name is no bitmap.
#include "picture/bitmap_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "core/file_io.h"
#include "core/picture_errors.h"
#include "picture/bitmap_header.h"

namespace sotsugyo {
namespace {

constexpr int kDecodeLimitMegabytes = 64;

std::string picture_bytes(const std::filesystem::path& file) {
    try {
        return read_whole_file(file, kMaxPictureFileBytes);
    } catch (const GameError&) {
        throw picture_cannot_open(file);
    }
}

}  // namespace

QImage load_bitmap(const std::filesystem::path& file) {
    return decode_bitmap(picture_bytes(file));
}

QImage decode_bitmap(std::string_view bytes) {
    if (!bitmap_header_is_valid(bytes)) throw picture_not_a_bitmap();

    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    QImage image;
    if (!reader.read(&image)) throw picture_not_a_bitmap();
    return image;
}

}  // namespace sotsugyo
