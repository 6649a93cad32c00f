// A mono 16-bit PCM RIFF WAVE file from its samples.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace art {

// Builds the whole file in memory, then writes it in one call; returns false if the file could not
// be opened or written.
inline bool save_wav(const std::string& path, uint32_t sample_rate,
                     const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    // Little-endian, low byte first: 0x1234 goes out as 34 12.
    const auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const auto tag = [&](const char* four) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(four[i]));
    };
    // Two bytes per mono sample, so 1000 samples give 2000 bytes.
    const uint32_t data_size = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the data header
    // (8) make 36.
    u32(36 + data_size);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(sample_rate);
    u32(sample_rate * 2);  // bytes per second
    u16(2);                // bytes per frame
    u16(16);               // bits per sample
    tag("data");
    u32(data_size);
    // The cast keeps the two's-complement bits, so -1 is written as FF FF.
    for (const int16_t s : samples) u16(static_cast<uint16_t>(s));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace art
