// A released output costs nothing; reopening it is the first step of the next sound.
#include "ui/sound.h"

namespace sotsugyo::ui {

void Sound::play_click() {
    if (reopen()) click_.play();
}

void Sound::play_music(const std::filesystem::path& midi_file) {
    if (reopen()) music_.play(midi_file);
}

bool Sound::release_when_silent() {
    if (!click_.silent() || music_.sounding()) return false;
    output_.release();
    return true;
}

bool Sound::reopen() {
    if (output_.is_open()) return true;
    if (!output_.reopen()) return false;
    click_.attach();
    music_.attach();
    return true;
}

}  // namespace sotsugyo::ui
