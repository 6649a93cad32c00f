// What the window asks of its sound, with no sound library in sight: the window's program links
// none, and loads the one that implements this once its first frame is on the screen.
#pragma once

#include <filesystem>

namespace sotsugyo::ui {

class SoundBackend {
  public:
    virtual ~SoundBackend() = default;

    // Loads the click from a wave file; a file that will not load leaves the clicks silent.
    virtual void open_click(const std::filesystem::path& wave_file) = 0;
    virtual void play_click() = 0;
    // Starts a MIDI file from its beginning; one that will not play is silence.
    virtual void play_music(const std::filesystem::path& midi_file) = 0;
    // Loads the music's synthesizer ahead, off the caller's thread.
    virtual void prepare_music() = 0;
    // Releases the output when no click is owed and no music sounds; returns whether it is
    // released, so that the caller asks again later when it is not.
    virtual bool release_when_silent() = 0;
};

}  // namespace sotsugyo::ui
