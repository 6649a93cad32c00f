// The sound output: SDL's audio alone and the mixer on the default device. It is opened with the
// window and may be released while nothing sounds: SDL wakes the machine for every buffer of an
// open device, silent or not.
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
    // 48 kHz, 16-bit stereo, 512-frame buffers: about 16 ms from a press to its click. SDL converts
    // for a device that wants another format, so what is mixed never changes between openings.
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 512;

    // Throws SoundOutputError when there is no device or it cannot be opened.
    explicit SoundOutput(SoundDevice device = SoundDevice::system);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool is_open() const { return open_; }
    // Closes the device; what was loaded for the mixer stays valid for the next opening.
    void release();
    // Opens the released device again; false when it cannot (the game goes on silent).
    bool reopen();

  private:
    bool open_ = false;
};

}  // namespace sotsugyo::ui
