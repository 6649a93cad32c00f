// The bitmap file layout: file header, 40-byte info header, palette, rows bottom-up padded to 4.
#include "art/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "art/palette.h"

namespace art {
namespace {

// The key takes the first index after the palette colours, so every palette colour keeps its own
// index in the 8-bit table.
constexpr int kKeyIndex = static_cast<int>(kPalette.size());
// The 8-bit table always has 256 entries, whatever the palette size; entries past the key are
// written as black.
constexpr uint32_t kPaletteEntries = 256;

// Checks the key before the palette, then throws with the path and pixel position for any other
// colour.
int colour_index(const Canvas& picture, int x, int y, const std::string& path) {
    const QRgb c = picture.at(x, y);
    if (c == kKey) return kKeyIndex;
    if (const auto index = palette_index(c)) return *index;
    throw std::runtime_error(path + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                             ") is outside the palette");
}

class Bytes {
  public:
    void u8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
    // Little-endian: u32(0x12345678) pushes 78 56 34 12.
    void u16(uint32_t v) { u8(v & 0xFF), u8(v >> 8); }
    void u32(uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    void pad_to(std::size_t size) { out_.resize(size, 0); }
    std::size_t size() const { return out_.size(); }

    // The 14-byte file header and 40-byte info header come first, so pixel data starts at 54 plus
    // palette_bytes; the height is written positive, which tells readers the rows are stored
    // bottom-up.
    void headers(const Canvas& picture, uint16_t bits, uint32_t palette_bytes, uint32_t row) {
        const uint32_t data_size = row * static_cast<uint32_t>(picture.height());
        const uint32_t offset = 14 + 40 + palette_bytes;
        out_.push_back('B');
        out_.push_back('M');
        u32(offset + data_size), u32(0), u32(offset);
        u32(40), u32(static_cast<uint32_t>(picture.width()));
        u32(static_cast<uint32_t>(picture.height()));
        u16(1), u16(bits), u32(0), u32(data_size);
        u32(2835), u32(2835);  // 72 dots an inch
        // 256 colours for the 8-bit form; 0 for 24-bit, where there is no table.
        u32(bits == 8 ? kPaletteEntries : 0), u32(0);
    }

    void save(const std::string& path) const {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(out_.data()),
                   static_cast<std::streamsize>(out_.size()));
        // The stream is checked only after writing, so a file that could not be opened also ends
        // in this throw.
        if (!file) throw std::runtime_error("cannot write " + path);
    }

  private:
    std::vector<uint8_t> out_;
};

}  // namespace

void save_bmp24(const Canvas& picture, const std::string& path) {
    // Width 5 needs 15 bytes, and (15 + 3) / 4 * 4 rounds that up to 16, one padding byte.
    const uint32_t row = (static_cast<uint32_t>(picture.width()) * 3 + 3) / 4 * 4;
    Bytes out;
    out.headers(picture, 24, 0, row);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width(); ++x) {
            // The index is not used; the call is made only so that a pixel off the palette throws
            // here, just as it does for 8-bit.
            colour_index(picture, x, y, path);
            const QRgb c = picture.at(x, y);
            out.u8(static_cast<uint32_t>(qBlue(c)));
            out.u8(static_cast<uint32_t>(qGreen(c)));
            out.u8(static_cast<uint32_t>(qRed(c)));
        }
        out.pad_to(start + row);
    }
    out.save(path);
}

void save_bmp8(const Canvas& picture, const std::string& path) {
    const uint32_t row = (static_cast<uint32_t>(picture.width()) + 3) / 4 * 4;
    Bytes out;
    out.headers(picture, 8, kPaletteEntries * 4, row);
    for (uint32_t i = 0; i < kPaletteEntries; ++i) {
        // Indices below the palette size take its colours, the next index takes the key, and every
        // later one is black.
        const QRgb c = i < kPalette.size() ? kPalette[i] : i == kKeyIndex ? kKey : 0;
        out.u8(static_cast<uint32_t>(qBlue(c)));
        out.u8(static_cast<uint32_t>(qGreen(c)));
        out.u8(static_cast<uint32_t>(qRed(c)));
        out.u8(0);
    }
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width(); ++x)
            out.u8(static_cast<uint32_t>(colour_index(picture, x, y, path)));
        out.pad_to(start + row);
    }
    out.save(path);
}

}  // namespace art
