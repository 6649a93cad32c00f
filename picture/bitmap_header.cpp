// Sizes are checked against the limit before any product is formed, so no arithmetic can overflow;
// every read is bounds-checked, so any bytes at all may come in.
#include "picture/bitmap_header.h"

#include <cstdint>
#include <cstdlib>

namespace sotsugyo {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kLargestInfoHeaderBytes = 124;

enum Compression : uint32_t { kUncompressed = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

uint32_t u8(std::string_view b, std::size_t at) {
    return static_cast<uint8_t>(b[at]);
}

uint32_t u16(std::string_view b, std::size_t at) {
    return u8(b, at) | u8(b, at + 1) << 8;
}

uint32_t u32(std::string_view b, std::size_t at) {
    return u16(b, at) | u16(b, at + 2) << 16;
}

struct Header {
    uint32_t info_bytes = 0;
    int64_t width = 0;
    int64_t height = 0;  // negative: rows stored top-down
    uint32_t bits = 0;
    uint32_t compression = kUncompressed;
    uint32_t colours_used = 0;
    uint32_t pixel_offset = 0;
};

bool read_header(std::string_view bytes, Header& h) {
    if (bytes.size() < kFileHeaderBytes + kCoreHeaderBytes || bytes.substr(0, 2) != "BM")
        return false;
    h.pixel_offset = u32(bytes, 10);
    h.info_bytes = u32(bytes, kFileHeaderBytes);
    if (h.info_bytes == kCoreHeaderBytes) {
        h.width = u16(bytes, 18);
        h.height = u16(bytes, 20);
        h.bits = u16(bytes, 24);
        return true;
    }
    if (h.info_bytes < kInfoHeaderBytes || h.info_bytes > kLargestInfoHeaderBytes ||
        bytes.size() < kFileHeaderBytes + h.info_bytes)
        return false;
    h.width = static_cast<int32_t>(u32(bytes, 18));
    h.height = static_cast<int32_t>(u32(bytes, 22));
    h.bits = u16(bytes, 28);
    h.compression = u32(bytes, 30);
    h.colours_used = u32(bytes, 46);
    return true;
}

// Bitmaps of up to 8 bits a pixel carry a palette between the headers and the pixels.
bool palette_fits(const Header& h) {
    if (h.bits > 8) return true;
    const uint32_t most = 1u << h.bits;
    if (h.colours_used > most) return false;
    const uint32_t colours = h.colours_used != 0 ? h.colours_used : most;
    const uint32_t entry_bytes = h.info_bytes == kCoreHeaderBytes ? 3 : 4;
    return kFileHeaderBytes + h.info_bytes + uint64_t{colours} * entry_bytes <= h.pixel_offset;
}

// Walks the run-length codes: every run stays inside the picture, and the end-of-bitmap code
// comes before the data ends.
bool runs_are_sound(std::string_view bytes, const Header& h) {
    const bool four_bits = h.compression == kRle4;
    std::size_t at = h.pixel_offset;
    int64_t x = 0, y = 0;
    const auto fits = [&](int64_t pixels) { return y < h.height && x + pixels <= h.width; };
    while (at + 2 <= bytes.size()) {
        const uint32_t count = u8(bytes, at), code = u8(bytes, at + 1);
        at += 2;
        if (count > 0) {
            if (!fits(count)) return false;
            x += count;
        } else if (code == 0) {  // end of line
            x = 0, ++y;
        } else if (code == 1) {  // end of bitmap
            return true;
        } else if (code == 2) {  // move right and up
            if (at + 2 > bytes.size()) return false;
            x += u8(bytes, at), y += u8(bytes, at + 1);
            at += 2;
            if (x > h.width || y > h.height) return false;
        } else {  // `code` pixels stored as they are, padded to a whole word
            if (!fits(code)) return false;
            const std::size_t stored = four_bits ? (code + 1) / 2 : code;
            at += (stored + 1) / 2 * 2;
            if (at > bytes.size()) return false;
            x += code;
        }
    }
    return false;
}

}  // namespace

bool bitmap_header_is_valid(std::string_view bytes) {
    Header h;
    if (!read_header(bytes, h)) return false;
    if (h.width <= 0 || h.width > kMaxPictureSide) return false;
    if (h.height == 0 || std::llabs(h.height) > kMaxPictureSide) return false;
    if (h.pixel_offset >= bytes.size() || !palette_fits(h)) return false;
    switch (h.compression) {
        case kUncompressed:
        case kBitfields: {
            const int64_t row_bytes = (h.width * h.bits + 31) / 32 * 4;
            return int64_t{h.pixel_offset} + row_bytes * std::llabs(h.height) <=
                   static_cast<int64_t>(bytes.size());
        }
        case kRle8: return h.bits == 8 && h.height > 0 && runs_are_sound(bytes, h);
        case kRle4: return h.bits == 4 && h.height > 0 && runs_are_sound(bytes, h);
        default: return true;  // other codings: the decoder refuses what it cannot read
    }
}

}  // namespace sotsugyo
