// The window's sound: the output, the click and the music, started and ended together. The output
// is released while nothing sounds and opened again by the next click or music.
#pragma once

#include <filesystem>

#include "ui/click_queue.h"
#include "ui/music_player.h"
#include "ui/sound_backend.h"
#include "ui/sound_output.h"

namespace sotsugyo::ui {

class Sound final : public SoundBackend {
  public:
    // Opens the sound output; throws SoundOutputError when it cannot.
    explicit Sound(SoundDevice device) : output_(device) {}

    void open_click(const std::filesystem::path& wave_file) override { click_.open(wave_file); }
    void play_click() override;
    void play_music(const std::filesystem::path& midi_file) override;
    void prepare_music() override { music_.prepare(); }
    bool release_when_silent() override;

  private:
    // Opens a released output again; false when it cannot (that sound is skipped, silently).
    bool reopen();

    SoundOutput output_;  // first member: open before the others, closed after them
    ClickQueue click_;
    MusicPlayer music_;
};

}  // namespace sotsugyo::ui
