// One synthesizer for the whole run, loaded on a thread of its own, so the window never waits for
// a soundfont. Its samples are read only for the instruments a piece selects (dynamic sample
// loading); the player's thread pins them ahead, so that no sample is read while mixing.
#include "ui/music_player.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "core/file_io.h"
#include "ui/midi_file.h"
#include "ui/sound_output.h"

namespace sotsugyo::ui {
namespace {

constexpr std::size_t kMaxMidiBytes = 16 * 1024 * 1024;
constexpr int kMidiChannels = 16;
constexpr int kScratchFrames = SoundOutput::kBufferFrames;
// Long enough for the reverb of the synthesizer's effects to die away (a second).
constexpr int kEchoFrames = SoundOutput::kRate;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr int kBankSelect = 0;
constexpr int kResetAllControllers = 121;
// FluidSynth's gain at the mixer's full music volume, as the mixer's own MIDI playing set it.
constexpr double kFullGain = 1.2;

struct Instrument {
    int bank;
    int program;
    bool operator==(const Instrument&) const = default;
};

// What a piece needs of the synthesizer before it starts.
struct Piece {
    bool read = false;                    // false: no MIDI file this reader takes
    std::vector<Instrument> instruments;  // every one it plays, in order of first use
    // Channels that play before choosing an instrument: they get the General MIDI default.
    std::vector<std::pair<int, Instrument>> defaults;
};

Instrument default_instrument(int channel) {
    return {channel == kDrumChannel ? kDrumBank : 0, 0};
}

void add_once(std::vector<Instrument>& instruments, Instrument instrument) {
    if (std::find(instruments.begin(), instruments.end(), instrument) == instruments.end())
        instruments.push_back(instrument);
}

Piece piece_of(const std::string& bytes) {
    Piece piece;
    try {
        const MidiSong song = read_midi(bytes);
        bool chosen[kMidiChannels] = {};
        bool defaulted[kMidiChannels] = {};
        for (const auto& track : song.tracks) {
            int bank[kMidiChannels] = {};
            for (const MidiEvent& e : track) {
                const int channel = e.channel();
                if (e.is_control(kBankSelect)) bank[channel] = e.data[1];
                if (e.is_note_on() && !chosen[channel] && !defaulted[channel]) {
                    defaulted[channel] = true;
                    piece.defaults.emplace_back(channel, default_instrument(channel));
                    add_once(piece.instruments, default_instrument(channel));
                }
                if (e.kind() != 0xC0) continue;
                chosen[channel] = true;
                add_once(piece.instruments,
                         {channel == kDrumChannel ? kDrumBank : bank[channel], e.data[0]});
            }
        }
        piece.read = true;
    } catch (const std::exception&) {
        // FluidSynth still gets to try it, from the General MIDI defaults.
    }
    return piece;
}

std::string bytes_of(const std::filesystem::path& file) {
    try {
        return read_whole_file(file, kMaxMidiBytes);
    } catch (const std::exception&) {
        return {};
    }
}

// A broken piece could make the synthesizer write megabytes of complaints: it says nothing.
void quiet(int, const char*, void*) {}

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

struct MusicPlayer::Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    int soundfont = FLUID_FAILED;
    std::vector<Instrument> pinned;
    std::vector<float> scratch = std::vector<float>(2 * kScratchFrames);

    Synth() {
        fluid_settings_setnum(settings, "synth.sample-rate", SoundOutput::kRate);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        synth = new_fluid_synth(settings);
    }
    ~Synth() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    // The first soundfont that loads, at its level.
    bool load(const std::vector<Soundfont>& soundfonts) {
        if (!synth) return false;
        for (const Soundfont& candidate : soundfonts) {
            std::error_code error;
            if (!std::filesystem::is_regular_file(candidate.file, error)) continue;
            // No instrument selected yet: each piece selects (and loads) only its own.
            soundfont = fluid_synth_sfload(synth, candidate.file.c_str(), 0);
            if (soundfont == FLUID_FAILED) continue;
            fluid_synth_set_gain(
                synth, static_cast<float>(kFullGain * candidate.music_volume / MIX_MAX_VOLUME));
            return true;
        }
        return false;
    }

    // The samples of these instruments read now and kept; those of the last piece let go.
    void keep(const std::vector<Instrument>& instruments) {
        for (const Instrument& i : instruments)
            fluid_synth_pin_preset(synth, soundfont, i.bank, i.program);
        for (const Instrument& i : pinned) {
            if (std::find(instruments.begin(), instruments.end(), i) == instruments.end())
                fluid_synth_unpin_preset(synth, soundfont, i.bank, i.program);
        }
        pinned = instruments;
    }

    // Silent, every channel without an instrument and its controllers as new: a piece starts
    // the same way each time.
    void stop() {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
            player = nullptr;
        }
        fluid_synth_all_sounds_off(synth, -1);
        for (int channel = 0; channel < kMidiChannels; ++channel) {
            fluid_synth_unset_program(synth, channel);
            fluid_synth_cc(synth, channel, kResetAllControllers, 0);
        }
        // The echo of what played still rings in the effects: rendered into nothing, so that the
        // next piece starts on silence.
        render(kEchoFrames, nullptr);
    }

    // Interleaved stereo into `out` (or into nothing). Not FluidSynth's own 16-bit output: its
    // dither turns silence into a hiss of single steps, and silence must stay silence under the
    // clicks.
    void render(int frames, int16_t* out) {
        for (int done = 0; done < frames;) {
            const int now = std::min(frames - done, kScratchFrames);
            fluid_synth_write_float(synth, now, scratch.data(), 0, 2, scratch.data(), 1, 2);
            for (int i = 0; out && i < 2 * now; ++i) {
                const float v = std::clamp(scratch[static_cast<std::size_t>(i)], -1.0f, 1.0f);
                out[2 * done + i] = static_cast<int16_t>(std::lround(v * 32767.0f));
            }
            done += now;
        }
    }

    bool start(const std::string& bytes, const Piece& piece) {
        if (bytes.empty()) return false;
        if (piece.read) {
            for (const auto& [channel, instrument] : piece.defaults)
                fluid_synth_program_select(synth, channel, soundfont, instrument.bank,
                                           instrument.program);
        } else {
            fluid_synth_program_reset(synth);
        }
        player = new_fluid_player(synth);
        if (player && fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK &&
            fluid_player_play(player) == FLUID_OK)
            return true;
        if (player) delete_fluid_player(player);
        player = nullptr;
        return false;
    }
};

MusicPlayer::MusicPlayer(std::vector<Soundfont> soundfonts) : soundfonts_(std::move(soundfonts)) {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quiet, nullptr);
    attach();
}

void MusicPlayer::prepare() {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

MusicPlayer::~MusicPlayer() {
    Mix_HookMusic(nullptr, nullptr);  // takes the audio lock: no mixing pass runs once it returns
    {
        const std::lock_guard<std::mutex> lock(requests_lock_);
        ending_ = true;
    }
    requested_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void MusicPlayer::attach() {
    Mix_HookMusic(&MusicPlayer::mix, this);
}

void MusicPlayer::play(const std::filesystem::path& midi_file) {
    prepare();
    {
        const std::lock_guard<std::mutex> lock(requests_lock_);
        next_piece_ = midi_file;
    }
    asked_ = true;
    requested_.notify_one();
}

bool MusicPlayer::sounding() const {
    return asked_ || playing_;
}

void MusicPlayer::run() {
    {
        auto synth = std::make_unique<Synth>();
        const std::lock_guard<std::mutex> lock(synth_lock_);
        if (synth->load(soundfonts_)) synth_ = std::move(synth);
    }
    for (;;) {
        std::unique_lock<std::mutex> lock(requests_lock_);
        requested_.wait(lock, [this] { return ending_ || next_piece_; });
        if (ending_) return;
        const std::filesystem::path piece = *std::exchange(next_piece_, std::nullopt);
        lock.unlock();
        start(piece);
    }
}

void MusicPlayer::start(const std::filesystem::path& midi_file) {
    const std::string bytes = bytes_of(midi_file);
    const Piece piece = piece_of(bytes);
    const std::lock_guard<std::mutex> lock(synth_lock_);
    if (synth_) {
        synth_->keep(piece.instruments);
        synth_->stop();
        playing_ = synth_->start(bytes, piece);
    }
    asked_ = false;
}

// The audio thread. While the player's thread works on the synthesizer, this pass stays silent
// rather than wait for it.
void MusicPlayer::mix(void* self, uint8_t* stream, int bytes) {
    auto* me = static_cast<MusicPlayer*>(self);
    if (!me->playing_) return;  // the mixer has already filled the pass with silence
    const std::unique_lock<std::mutex> lock(me->synth_lock_, std::try_to_lock);
    if (!lock.owns_lock() || !me->synth_ || !me->synth_->player) return;
    Synth& synth = *me->synth_;
    const int frames = bytes / static_cast<int>(SoundOutput::kChannels * sizeof(int16_t));
    synth.render(frames, reinterpret_cast<int16_t*>(stream));
    me->playing_ = fluid_player_get_status(synth.player) == FLUID_PLAYER_PLAYING ||
                   fluid_synth_get_active_voice_count(synth.synth) > 0;
}

}  // namespace sotsugyo::ui
