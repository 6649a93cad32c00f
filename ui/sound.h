// The window's sound: the output, the click and the music, started and ended together. The output
// is released while nothing sounds and opened again by the next click or music.
#pragma once

#include <filesystem>

#include "ui/click_queue.h"
#include "ui/music_player.h"
#include "ui/sound_output.h"

namespace sotsugyo::ui {

class Sound {
  public:
    // Opens the sound output; throws SoundOutputError when it cannot.
    explicit Sound(SoundDevice device) : output_(device) {}

    void open_click(const std::filesystem::path& wave_file) { click_.open(wave_file); }
    void play_click();
    void play_music(const std::filesystem::path& midi_file);
    // Loads the music's synthesizer ahead, off the caller's thread.
    void prepare_music() { music_.prepare(); }

    // Releases the output when no click is owed and no music sounds; returns whether it is
    // released, so that the caller asks again later when it is not.
    bool release_when_silent();

  private:
    // Opens a released output again; false when it cannot (that sound is skipped, silently).
    bool reopen();

    SoundOutput output_;  // first member: open before the others, closed after them
    ClickQueue click_;
    MusicPlayer music_;
};

}  // namespace sotsugyo::ui
