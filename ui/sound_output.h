// The sound output: SDL's audio alone and the mixer on the default device, for the window's life.
#pragma once

#include <stdexcept>

namespace sotsugyo::ui {

// Where the mix goes: the system's sound device, or nowhere (the player chose silence). Silence
// still runs the whole mixer on SDL's device-less driver, so clicks queue and music plays exactly
// as they would aloud.
enum class SoundDevice { system, silent };

// No sound output could be opened; what() is SDL's reason, in UTF-8.
class SoundOutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SoundOutput {
  public:
    // 48 kHz, 16-bit stereo, 512-frame buffers: about 16 ms from a press to its click.
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 512;

    // Throws SoundOutputError when there is no device or it cannot be opened.
    explicit SoundOutput(SoundDevice device = SoundDevice::system);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
};

}  // namespace sotsugyo::ui
