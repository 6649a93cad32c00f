// The window's sound before its output is open: what is asked meanwhile is kept and handed over
// in order when the output arrives, so that nothing pressed in the first moments goes unheard.
#pragma once

#include <memory>
#include <optional>

#include "ui/sound_backend.h"

namespace sotsugyo::ui {

class PendingSound final : public SoundBackend {
  public:
    // From now on every request goes to `sound`; the ones kept so far go first: the click's file,
    // the synthesizer's loading, the owed clicks, then the music last asked for.
    void attach(std::unique_ptr<SoundBackend> sound);
    bool attached() const { return sound_ != nullptr; }

    void open_click(const std::filesystem::path& wave_file) override;
    void play_click() override;
    void play_music(const std::filesystem::path& midi_file) override;
    void prepare_music() override;
    // Nothing to release before the output exists: false, so that the caller asks again.
    bool release_when_silent() override;

  private:
    std::unique_ptr<SoundBackend> sound_;
    std::optional<std::filesystem::path> click_file_;
    int owed_clicks_ = 0;
    std::optional<std::filesystem::path> music_file_;
    bool music_prepared_ = false;
};

}  // namespace sotsugyo::ui
