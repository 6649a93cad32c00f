// A 24-bit Windows bitmap in memory, written bottom-up as the format wants.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace art {

// Kept in red-green-blue order; save writes each pixel as blue, green, red.
struct Rgb {
    uint8_t r, g, b;
};

class Bitmap {
  public:
    // Row-major pixels, every one starting as fill.
    Bitmap(int width, int height, Rgb fill)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

    // Writes outside the picture are dropped, so shapes may cross the edges.
    void set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[index(x, y)] = c;
    }
    // Half-open: x1 and y1 are excluded, so fill_rect(0, 0, 2, 2, c) sets four pixels.
    void fill_rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, c);
    }
    int width() const { return width_; }
    int height() const { return height_; }

    // The offset is a fixed 54 because there is no palette; a failed stream returns false instead
    // of throwing.
    bool save(const std::string& path) const {
        const int row = (width_ * 3 + 3) / 4 * 4;
        const uint32_t data_size = static_cast<uint32_t>(row * height_);
        std::vector<uint8_t> out;
        const auto u16 = [&](uint32_t v) {
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        };
        const auto u32 = [&](uint32_t v) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        out.push_back('B');
        out.push_back('M');
        u32(54 + data_size);
        u32(0);
        u32(54);
        u32(40);
        u32(static_cast<uint32_t>(width_));
        u32(static_cast<uint32_t>(height_));
        u16(1);
        u16(24);
        u32(0);
        u32(data_size);
        u32(2835);
        u32(2835);
        u32(0);
        u32(0);
        for (int y = height_ - 1; y >= 0; --y) {
            for (int x = 0; x < width_; ++x) {
                const Rgb c = pixels_[index(x, y)];
                out.push_back(c.b);
                out.push_back(c.g);
                out.push_back(c.r);
            }
            // Pads each row with zeros to a multiple of 4: width 3 gives 9 bytes, padded to 12.
            out.resize(out.size() + static_cast<std::size_t>(row - width_ * 3), 0);
        }
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

  private:
    // y counts from the top; only save reverses the row order.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_, height_;
    std::vector<Rgb> pixels_;
};

}  // namespace art
