// SDL_mixer 2.6 resumes, not restarts, a music object played again, so every start loads a fresh
// object from the file's bytes. The new one is loaded before the old one is freed: FluidSynth then
// finds the soundfont's samples still in its cache instead of reading them again.
#include "music_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <exception>
#include <optional>
#include <string>
#include <system_error>

#include "file_io.h"

namespace sotsugyo::ui {
namespace {

constexpr std::size_t kMaxMidiBytes = 16 * 1024 * 1024;

std::optional<Soundfont> first_present(const std::vector<Soundfont>& soundfonts) {
    for (const Soundfont& soundfont : soundfonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(soundfont.file, error)) return soundfont;
    }
    return std::nullopt;
}

std::optional<std::string> bytes_of(const std::filesystem::path& file) {
    try {
        return read_whole_file(file, kMaxMidiBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<Soundfont> debian_soundfonts() {
    // TimGM6mb sounds about 10 dB louder than the others at the same gain.
    return {
        {"/usr/share/sounds/sf2/FluidR3_GM.sf2", MIX_MAX_VOLUME},
        {"/usr/share/sounds/sf2/TimGM6mb.sf2", 40},
        {"/usr/share/sounds/sf2/default-GM.sf2", MIX_MAX_VOLUME},
        {"/usr/share/sounds/sf3/default-GM.sf3", MIX_MAX_VOLUME},
    };
}

// The bytes stay beside the object made from them for as long as it lives.
struct MusicPlayer::Loaded {
    std::string bytes;
    Mix_Music* music = nullptr;
    ~Loaded() {
        if (music) Mix_FreeMusic(music);  // halts it first when it plays
    }
};

MusicPlayer::MusicPlayer(std::vector<Soundfont> soundfonts) : soundfonts_(std::move(soundfonts)) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::play(const std::filesystem::path& midi_file) {
    auto next = std::make_unique<Loaded>();
    const std::optional<Soundfont> soundfont = first_present(soundfonts_);
    if (soundfont && Mix_SetSoundFonts(soundfont->file.c_str()) != 0) {
        if (std::optional<std::string> bytes = bytes_of(midi_file)) {
            next->bytes = std::move(*bytes);
            if (SDL_RWops* source =
                    SDL_RWFromConstMem(next->bytes.data(), static_cast<int>(next->bytes.size())))
                next->music = Mix_LoadMUSType_RW(source, MUS_MID, 1);
        }
    }
    // Playing the new music ends the old one in the same mixing pass; a start that fails ends it
    // all the same.
    if (next->music) {
        Mix_VolumeMusic(soundfont->music_volume);
        if (Mix_PlayMusic(next->music, 1) == 0) {
            playing_ = std::move(next);
            return;
        }
    }
    playing_.reset();
}

}  // namespace sotsugyo::ui
