// Requests kept until the output arrives, then replayed in the order the player would hear them.
#include "ui/pending_sound.h"

namespace sotsugyo::ui {

void PendingSound::attach(std::unique_ptr<SoundBackend> sound) {
    sound_ = std::move(sound);
    if (click_file_) sound_->open_click(*click_file_);
    if (music_prepared_) sound_->prepare_music();
    // Replays one click for each click asked for before the output existed, counting owed_clicks_
    // back down to zero.
    for (; owed_clicks_ > 0; --owed_clicks_) sound_->play_click();
    // Only the last piece asked for plays, because each earlier play_music overwrote music_file_.
    if (music_file_) sound_->play_music(*music_file_);
    click_file_.reset();
    music_file_.reset();
}

void PendingSound::open_click(const std::filesystem::path& wave_file) {
    if (sound_) return sound_->open_click(wave_file);
    // A later click file replaces an earlier one, so attach opens only the newest.
    click_file_ = wave_file;
}

void PendingSound::play_click() {
    if (sound_) return sound_->play_click();
    ++owed_clicks_;
}

void PendingSound::play_music(const std::filesystem::path& midi_file) {
    if (sound_) return sound_->play_music(midi_file);
    music_file_ = midi_file;
}

void PendingSound::prepare_music() {
    if (sound_) return sound_->prepare_music();
    music_prepared_ = true;
}

bool PendingSound::release_when_silent() {
    // Stays false until attach, so the caller keeps asking.
    return sound_ && sound_->release_when_silent();
}

}  // namespace sotsugyo::ui
