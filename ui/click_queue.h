// The click on mixer channel 0: loaded once, and queued so that quick presses sound one after the
// other, never overlapping and never cut short.
#pragma once

#include <filesystem>

struct Mix_Chunk;

namespace sotsugyo::ui {

// One at a time per process: channel 0 and the mixer's finished-callback are process-wide.
class ClickQueue {
  public:
    ClickQueue() = default;
    // Stops the queue first (no more starts from the audio thread), then the channel, then frees.
    ~ClickQueue();
    ClickQueue(const ClickQueue&) = delete;
    ClickQueue& operator=(const ClickQueue&) = delete;

    // Reads the wave file into memory, converted for the mixer; a failure leaves no click.
    void open(const std::filesystem::path& wave_file);
    // Plays the click once, after every click still owed; silent without one.
    void play();
    // Every click asked for has sounded to its end.
    bool silent() const;
    // Takes up the queue again in a sound output opened anew.
    void attach();

  private:
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace sotsugyo::ui
