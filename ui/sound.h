// The window's sound: the output, the click and the music, started and ended together.
#pragma once

#include <filesystem>

#include "click_queue.h"
#include "music_player.h"
#include "sound_output.h"

namespace sotsugyo::ui {

class Sound {
  public:
    // Opens the sound output; throws SoundOutputError when it cannot.
    explicit Sound(SoundDevice device) : output_(device) {}

    void open_click(const std::filesystem::path& wave_file) { click_.open(wave_file); }
    void play_click() { click_.play(); }
    void play_music(const std::filesystem::path& midi_file) { music_.play(midi_file); }

  private:
    SoundOutput output_;  // first member: open before the others, closed after them
    ClickQueue click_;
    MusicPlayer music_;
};

}  // namespace sotsugyo::ui
