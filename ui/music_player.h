// The music: a MIDI file played once through a FluidSynth synthesizer of the player's own, from
// its beginning on every start, mixed into the sound output as the mixer's music.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sotsugyo::ui {

// A General MIDI soundfont and the music volume (0-128) that gives the game's level with it.
struct Soundfont {
    std::filesystem::path file;
    int music_volume;
};

// Where Debian puts its General MIDI soundfonts, the best first. Every sf2 comes before the sf3:
// FluidSynth decodes a whole sf3 as it loads it, which took 4 s and more here on a first start.
std::vector<Soundfont> debian_soundfonts();

class MusicPlayer {
  public:
    // Needs the sound output open. Nothing is loaded until prepared or played.
    explicit MusicPlayer(std::vector<Soundfont> soundfonts = debian_soundfonts());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts loading the synthesizer on a thread of its own, if it has not begun: the first of the
    // soundfonts that loads, with no instrument's samples read yet.
    void prepare();
    // Stops what plays and starts `midi_file` from its beginning. Returns at once: the file is read
    // and its instruments prepared on the player's thread. A missing or unreadable file, or no
    // soundfont, leaves the music silent.
    void play(const std::filesystem::path& midi_file);
    // Music is asked for, playing, or still ringing out.
    bool sounding() const;
    // Puts the music into a sound output opened anew.
    void attach();

  private:
    struct Synth;
    void run();
    void start(const std::filesystem::path& midi_file);
    static void mix(void* self, uint8_t* stream, int bytes);

    std::vector<Soundfont> soundfonts_;
    std::unique_ptr<Synth> synth_;       // made and used on the player's thread
    std::mutex synth_lock_;              // the player's thread against the mixing
    std::mutex requests_lock_;           // the window's thread against the player's
    std::condition_variable requested_;  // a piece to start, or the end
    std::optional<std::filesystem::path> next_piece_;
    bool ending_ = false;
    std::atomic<bool> asked_{false};    // a piece is waiting to start
    std::atomic<bool> playing_{false};  // the mixing pass saw notes or the piece going on
    std::thread thread_;
};

}  // namespace sotsugyo::ui
