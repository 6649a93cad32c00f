// Checks the headers of a Windows bitmap and that its pixel data is all there.
#include "bmp_check.h"

#include <cstdint>
#include <cstdlib>

namespace sotsugyo {
namespace {

// Little-endian; the caller must ensure both bytes are in range.
uint32_t u16(std::string_view b, std::size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}

uint32_t u32(std::string_view b, std::size_t at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

// Values of the compression field, read only from info headers of 40 bytes or more.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;

}  // namespace

bool is_valid_bitmap(std::string_view bytes) {
    constexpr std::size_t kFileHeader = 14;
    // 26 bytes hold the file header and a 12-byte core header, enough for every read in the core
    // case.
    if (bytes.size() < kFileHeader + 12 || bytes.substr(0, 2) != "BM") return false;
    const uint32_t pixel_offset = u32(bytes, 10);
    const uint32_t info_size = u32(bytes, kFileHeader);
    int64_t width = 0, height = 0;
    uint32_t planes = 0, bits = 0, compression = kRgb;
    // The 12-byte core header has signed 16-bit width and height and no compression field.
    if (info_size == 12) {
        width = static_cast<int16_t>(u16(bytes, 18));
        height = static_cast<int16_t>(u16(bytes, 20));
        planes = u16(bytes, 22);
        bits = u16(bytes, 24);
    } else if (info_size >= 40 && info_size <= 124 && bytes.size() >= kFileHeader + info_size) {
        width = static_cast<int32_t>(u32(bytes, 18));
        height = static_cast<int32_t>(u32(bytes, 22));
        planes = u16(bytes, 26);
        bits = u16(bytes, 28);
        compression = u32(bytes, 30);
    } else {
        return false;
    }
    // A negative height only means rows are stored top down, so just zero is refused.
    if (width <= 0 || height == 0 || planes != 1) return false;
    switch (bits) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32: break;
        default: return false;
    }
    // Run-length data has no fixed size, so only a start inside the file is checked.
    if (compression == kRle8) return bits == 8 && pixel_offset < bytes.size();
    if (compression == kRle4) return bits == 4 && pixel_offset < bytes.size();
    if (compression == kBitfields && bits != 16 && bits != 32) return false;
    if (compression != kRgb && compression != kBitfields) return false;
    // Rows are padded to 4 bytes: width 3 at 24 bits gives (72+31)/32*4 = 12 bytes.
    const int64_t row_bytes = (width * bits + 31) / 32 * 4;
    return pixel_offset >= kFileHeader + info_size &&
           static_cast<int64_t>(pixel_offset) + row_bytes * std::llabs(height) <=
               static_cast<int64_t>(bytes.size());
}

}  // namespace sotsugyo
