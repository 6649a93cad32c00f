// The sound output: SDL's audio alone and the mixer on the default device, for the window's life.
#pragma once

#include <stdexcept>

namespace sotsugyo::ui {

// No sound output could be opened; what() is the error box's text, in UTF-8.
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
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
};

}  // namespace sotsugyo::ui
