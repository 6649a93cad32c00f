// The music: a MIDI file played once through FluidSynth, from its beginning on every start.
#pragma once

#include <filesystem>
#include <memory>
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
    explicit MusicPlayer(std::vector<Soundfont> soundfonts = debian_soundfonts());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Stops what plays and starts `midi_file` from its beginning, without waiting for it. A missing
    // or unreadable file, or no soundfont, leaves the music silent.
    void play(const std::filesystem::path& midi_file);

  private:
    struct Loaded;
    std::vector<Soundfont> soundfonts_;
    std::unique_ptr<Loaded> playing_;
};

}  // namespace sotsugyo::ui
