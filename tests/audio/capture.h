// What the audio tests share: the mixer's output captured after mixing, and the click as loaded.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace sotsugyo::audio_test {

// Chooses SDL's audio driver for the next sound output that starts.
void use_audio_driver(const char* driver);
// The disk driver writing to nowhere without waiting: the music renders faster than it plays.
void use_fast_offline_driver();

// Every mixed buffer, from its construction to its destruction, as interleaved 16-bit stereo.
class MixCapture {
  public:
    MixCapture();
    ~MixCapture();
    MixCapture(const MixCapture&) = delete;
    MixCapture& operator=(const MixCapture&) = delete;

    std::vector<int16_t> samples() const;
    std::size_t buffers() const;
    std::size_t buffer_samples() const;  // samples in one buffer, both channels
    // Waits until at least `count` samples have been mixed; false when `limit` passed first.
    bool wait_for_samples(std::size_t count, std::chrono::milliseconds limit) const;

  private:
    static void on_mix(void* self, uint8_t* stream, int length);

    mutable std::mutex mutex_;
    std::vector<int16_t> samples_;
    std::size_t buffers_ = 0;
    std::size_t buffer_samples_ = 0;
};

// The wave file as the open mixer holds it, converted to the output format; throws when it cannot.
std::vector<int16_t> loaded_wave(const std::filesystem::path& file);

// The index of the first sample that is not zero, or the size when all are.
std::size_t first_sound(const std::vector<int16_t>& samples, std::size_t from = 0);

// Where whole, exact copies of `click` start in `mix`, with nothing but exact silence before,
// between and after them; none when the mix holds anything else (a click cut short, two that
// overlap).
std::optional<std::vector<std::size_t>> copies_of(const std::vector<int16_t>& mix,
                                                  const std::vector<int16_t>& click);

// Whether copies starting at `starts` follow each other without a gap.
bool back_to_back(const std::vector<std::size_t>& starts, std::size_t length);

// The game's program folder, with the generated 1.wav and 1.mid.
std::filesystem::path game_dir();

}  // namespace sotsugyo::audio_test
