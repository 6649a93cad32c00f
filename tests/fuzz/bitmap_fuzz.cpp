// libFuzzer entry: any bytes at all go through the picture rule without a crash, a leak or
// undefined behaviour, and whatever passes it decodes to a picture within the size limit.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/game_error.h"
#include "picture/bitmap_file.h"
#include "picture/bitmap_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const QImage image = sotsugyo::decode_bitmap(bytes);
        if (image.isNull() || image.width() > sotsugyo::kMaxPictureSide ||
            image.height() > sotsugyo::kMaxPictureSide)
            std::abort();
    } catch (const sotsugyo::GameError&) {
        // Refused: the error box's case.
    }
    return 0;
}
