// The generated 1.wav and 1.mid: what the ear needs from them, and the same bytes on every build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

#include "tests/audio/capture.h"
#include "ui/midi_file.h"

namespace sotsugyo::audio_test {
namespace {

using ui::MidiEvent;
using ui::MidiSong;
using ui::read_midi;

// If the file cannot be opened, the stream's buffer yields nothing, and the result is an empty
// string.
std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The value is built from the highest byte down, so it reads little-endian: bytes 0x34, 0x12 with
// count 2 give 0x1234. The range at..at+count must lie within b.
uint32_t le(const std::string& b, std::size_t at, int count) {
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
}

struct Wave {
    uint32_t rate;
    std::vector<int16_t> samples;
};

// A canonical 44-byte-header PCM file, as the generator writes it.
Wave read_wave(const std::string& b) {
    // These checks use EXPECT, so a header mismatch is reported but parsing still goes on.
    // Together, the two size checks require a 16-byte fmt chunk with the data chunk directly after
    // it, with format at offset 20, channels at 22 and bits per sample at 34.
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(b, 22, 2), 1u) << "mono";
    EXPECT_EQ(le(b, 34, 2), 16u) << "16-bit";
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(le(b, 40, 4), b.size() - 44);
    Wave wave{le(b, 24, 4), {}};
    // Stopping at at + 1 < size skips a trailing odd byte.
    for (std::size_t at = 44; at + 1 < b.size(); at += 2)
        wave.samples.push_back(static_cast<int16_t>(le(b, at, 2)));
    return wave;
}

TEST(GeneratedClick, IsShortSoftAndEndsInSilence) {
    const Wave wave = read_wave(bytes_of(game_dir() / "1.wav"));
    ASSERT_FALSE(wave.samples.empty());
    const double ms_per_sample = 1000.0 / wave.rate;
    EXPECT_LT(static_cast<double>(wave.samples.size()) * ms_per_sample, 100.0);

    // The lambda takes int, so the 16-bit values are promoted and abs(-32768) is still
    // representable.
    const auto loudest = std::max_element(wave.samples.begin(), wave.samples.end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    // The peak is measured against full scale. The range of -12 dB ± 1 allows peak magnitudes of
    // about 7335 to 9234.
    const double peak_db = 20 * std::log10(std::abs(*loudest) / 32768.0);
    EXPECT_NEAR(peak_db, -12.0, 1.0);
    EXPECT_LT(static_cast<double>(loudest - wave.samples.begin()) * ms_per_sample, 3.0)
        << "a fast attack";

    double sum = 0;
    for (const int16_t s : wave.samples) sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(wave.samples.size())), 0.5) << "DC offset";

    EXPECT_EQ(wave.samples.front(), 0) << "no step at the start";
    // This is the number of samples in one millisecond, for example 48 at 48000 Hz.
    const auto tail = static_cast<std::ptrdiff_t>(wave.rate / 1000);  // the last millisecond
    EXPECT_TRUE(std::all_of(wave.samples.end() - tail, wave.samples.end(),
                            [](int16_t s) { return s == 0; }));
    // An exponential decay: each 5 ms after the peak is quieter than the last.
    int before = std::abs(*loudest);
    // Each step compares the peak of a 5 ms window with the previous window's peak, and the loop
    // stops before the final millisecond. The first window begins at the overall peak, so it
    // passes by equality.
    for (auto at = loudest + tail * 5; at < wave.samples.end() - tail; at += tail * 5) {
        const int now = std::abs(*std::max_element(
            at - tail * 5, at, [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LE(now, before);
        before = now;
    }
}

// The pitch of the click's loudest tone: the frequency it is strongest at, searched hertz by hertz.
double main_frequency(const Wave& wave, double from, double to) {
    // Each whole hertz is correlated with a cosine and a sine over all samples, a one-bin Fourier
    // magnitude. The strict comparison lets the lowest frequency win a tie. The cost grows with
    // the range times the sample count, and if from exceeds to, the result is 0.
    double best = 0, loudest = -1;
    for (double f = from; f <= to; f += 1.0) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < wave.samples.size(); ++i) {
            const double phase = 2 * std::numbers::pi * f * static_cast<double>(i) / wave.rate;
            re += wave.samples[i] * std::cos(phase);
            im += wave.samples[i] * std::sin(phase);
        }
        if (std::hypot(re, im) > loudest)
            std::tie(loudest, best) = std::pair(std::hypot(re, im), f);
    }
    return best;
}

TEST(GeneratedClick, RingsOnANoteOfTheMusicsKey) {
    const Wave wave = read_wave(bytes_of(game_dir() / "1.wav"));
    ASSERT_FALSE(wave.samples.empty());
    const double hertz = main_frequency(wave, 500, 4000);
    EXPECT_GE(hertz, 1000.0);
    EXPECT_LE(hertz, 2000.0);
    // Within a quarter of a semitone of a note of F major (F G A Bb C D E).
    const double key = 69 + 12 * std::log2(hertz / 440.0);
    const long nearest = std::lround(key);
    EXPECT_LE(std::abs(key - static_cast<double>(nearest)), 0.25) << hertz << " Hz";
    // These are the pitch classes counted from C = 0. The search floor of 500 Hz keeps nearest
    // positive, so % never sees a negative number.
    const std::set<long> f_major = {5, 7, 9, 10, 0, 2, 4};
    EXPECT_TRUE(f_major.count(nearest % 12)) << hertz << " Hz";
    std::printf("click: %.0f Hz, %.1f ms\n", hertz,
                1000.0 * static_cast<double>(wave.samples.size()) / wave.rate);
}

// Channel notes that sound at the end of the song, and channels without a closing all-notes-off.
struct Closing {
    // A multiset is used because a key can be struck twice on one channel before either is
    // released, and each note-off removes only one.
    std::multiset<std::pair<int, int>> sounding;  // channel, key
    std::set<int> closed;
};

Closing closing_of(const MidiSong& song) {
    Closing out;
    std::vector<MidiEvent> all;
    for (const auto& track : song.tracks) all.insert(all.end(), track.begin(), track.end());
    // The stable sort keeps each track's own order for events on the same tick, and at equal ticks
    // earlier tracks come first.
    std::stable_sort(all.begin(), all.end(),
                     [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
    for (const MidiEvent& e : all) {
        if (e.is_note_on()) {
            out.sounding.insert({e.channel(), e.data[0]});
            // A note-on after controller 123 reopens the channel. closed therefore ends up holding
            // exactly the channels whose last note-on is followed by a 123.
            out.closed.erase(e.channel());
        } else if (e.is_note_off()) {
            const auto it = out.sounding.find({e.channel(), e.data[0]});
            // A note-off with no matching note-on is ignored.
            if (it != out.sounding.end()) out.sounding.erase(it);
        } else if (e.is_control(123)) {
            out.closed.insert(e.channel());
        }
    }
    return out;
}

TEST(GeneratedMusic, IsACompleteTenderPieceInGeneralMidi) {
    const MidiSong song = read_midi(bytes_of(game_dir() / "1.mid"));
    // Format 1 is the Standard MIDI File type whose tracks play simultaneously.
    EXPECT_EQ(song.format, 1);
    const double length = song.seconds_at(song.end_tick());
    EXPECT_GE(length, 60.0);
    EXPECT_LE(length, 120.0);

    const std::vector<double> tempi = song.tempi();
    ASSERT_FALSE(tempi.empty());
    EXPECT_GE(tempi.front(), 60.0);
    EXPECT_LE(tempi.front(), 80.0);
    // The final tempo must lie more than 10 below the first.
    EXPECT_LT(tempi.back(), tempi.front() - 10) << "a ritardando at the end";

    std::map<int, int> programs;  // channel -> GM program
    std::set<int> pedalled, played;
    std::map<int, std::pair<int, int>> velocities;  // channel -> lowest, highest
    for (const auto& track : song.tracks) {
        for (const MidiEvent& e : track) {
            // Status kind 0xC0 is a program change, and a later change on the same channel
            // overwrites an earlier one.
            if (e.kind() == 0xC0) programs[e.channel()] = e.data[0];
            // Controller 64 is the sustain pedal, and a value of 64 or more means the pedal is
            // down.
            if (e.is_control(64) && e.data[1] >= 64) pedalled.insert(e.channel());
            if (!e.is_note_on()) continue;
            played.insert(e.channel());
            // Seeding with (127, 0) makes the first note on a channel set both bounds.
            auto& range = velocities.try_emplace(e.channel(), 127, 0).first->second;
            range = {std::min(range.first, int{e.data[1]}), std::max(range.second, int{e.data[1]})};
        }
    }
    // Channel index 9 is General MIDI channel 10, the percussion channel.
    EXPECT_EQ(played.count(9), 0u) << "the percussion channel stays unused";
    // operator[] treats a channel with no program change as program 0.
    EXPECT_EQ(programs[0], 0) << "piano";
    // These are zero-based General MIDI numbers: 48 is String Ensemble 1 and 52 is Choir Aahs.
    EXPECT_TRUE(programs[1] == 48 || programs[2] == 52) << "strings or a choir";
    for (const int channel : played) EXPECT_TRUE(programs.count(channel)) << channel;
    EXPECT_TRUE(pedalled.count(0)) << "the piano uses its sustain pedal";
    EXPECT_GE(velocities[0].second - velocities[0].first, 30) << "velocities that breathe";

    const Closing closing = closing_of(song);
    EXPECT_TRUE(closing.sounding.empty()) << "every note ends";
    // The set of channels ending with all notes off must equal the played set exactly.
    EXPECT_EQ(closing.closed, played) << "each part ends with all notes off";
}

TEST(GeneratedMusic, TheLastChordIsHeldLongest) {
    const MidiSong song = read_midi(bytes_of(game_dir() / "1.mid"));
    uint32_t last_start = 0;
    std::map<std::pair<int, int>, uint32_t> started;
    std::vector<std::pair<uint32_t, uint32_t>> notes;  // start, length
    for (const auto& track : song.tracks) {
        for (const MidiEvent& e : track) {
            // The map is shared across tracks. A note-off with no earlier note-on gets a start of
            // 0 through operator[].
            if (e.is_note_on()) started[{e.channel(), e.data[0]}] = e.tick;
            if (e.is_note_off()) {
                const uint32_t start = started[{e.channel(), e.data[0]}];
                notes.emplace_back(start, e.tick - start);
                last_start = std::max(last_start, start);
            }
        }
    }
    // Lengths are compared in seconds, so tempo changes during a note count.
    const auto longest = std::max_element(notes.begin(), notes.end(), [&](auto a, auto b) {
        return song.seconds_at(a.first + a.second) - song.seconds_at(a.first) <
               song.seconds_at(b.first + b.second) - song.seconds_at(b.first);
    });
    ASSERT_NE(longest, notes.end());
    EXPECT_GE(song.seconds_at(longest->first + longest->second) - song.seconds_at(longest->first),
              6.0);
    // division is in ticks per quarter note, so the longest note must start within one beat of the
    // latest start.
    EXPECT_GE(longest->first + song.division, last_start) << "it is the final chord";
}

// Every note of a song, from its note-on to its note-off.
struct Played {
    int channel;
    int key;
    uint32_t start;
    uint32_t end;
};

// The map is per track, so a note counts only when its note-on and note-off are in the same track.
// A repeated note-on before the note-off replaces the earlier start.
std::vector<Played> notes_of(const MidiSong& song) {
    std::vector<Played> out;
    for (const auto& track : song.tracks) {
        std::map<std::pair<int, int>, uint32_t> started;
        for (const MidiEvent& e : track) {
            // This skip comes before data[0] and channel() are read, since these events carry no
            // channel.
            if (e.status >= 0xF0) continue;  // meta and system exclusive
            const std::pair<int, int> which{e.channel(), e.data[0]};
            if (e.is_note_on()) started[which] = e.tick;
            if (!e.is_note_off() || !started.count(which)) continue;
            out.push_back({which.first, which.second, started[which], e.tick});
            started.erase(which);
        }
    }
    // The stable sort keeps track order among notes that start on the same tick.
    std::stable_sort(out.begin(), out.end(),
                     [](const Played& a, const Played& b) { return a.start < b.start; });
    return out;
}

std::map<int, int> programs_of(const MidiSong& song) {
    std::map<int, int> programs;
    for (const auto& track : song.tracks)
        for (const MidiEvent& e : track)
            if (e.kind() == 0xC0) programs[e.channel()] = e.data[0];
    return programs;
}

// The sustained instruments (strings, choir): every channel whose General MIDI program is no
// piano (0-7).
std::set<int> sustained(const MidiSong& song) {
    std::set<int> out;
    for (const auto& [channel, program] : programs_of(song))
        if (program >= 8) out.insert(channel);
    return out;
}

// The tune: of the piano channels, the one that plays highest on average.
int tune_channel(const std::vector<Played>& notes, const std::map<int, int>& programs) {
    std::map<int, std::pair<double, int>> keys;  // channel -> sum, count
    for (const Played& n : notes) {
        // Channels without a program change count as piano here. If no piano notes exist, the
        // result is -1, and a strict comparison keeps the lowest channel on a tie.
        if (programs.count(n.channel) && programs.at(n.channel) >= 8) continue;
        keys[n.channel].first += n.key;
        ++keys[n.channel].second;
    }
    int best = -1;
    double highest = 0;
    for (const auto& [channel, sum] : keys)
        if (sum.first / sum.second > highest)
            std::tie(highest, best) = std::pair(sum.first / sum.second, channel);
    return best;
}

// Ticks from the nearest sixteenth.
int off_grid(uint32_t tick, uint16_t division) {
    // For example, with division 480 a sixteenth is 120 ticks. Tick 118 gives (178 % 120) - 60 =
    // -2, two ticks early, and tick 125 gives 5. Results lie in -60..59, and division must be at
    // least 4 so the modulus is not zero.
    const int sixteenth = division / 4;
    return static_cast<int>((tick + sixteenth / 2) % sixteenth) - sixteenth / 2;
}

TEST(GeneratedMusic, StringsAndChoirHoldTheNotesTheNextChordShares) {
    const MidiSong song = read_midi(bytes_of(game_dir() / "1.mid"));
    const std::vector<Played> notes = notes_of(song);
    const std::set<int> held = sustained(song);
    ASSERT_FALSE(held.empty());
    for (const int channel : held) {
        int count = 0, struck_again = 0;
        for (const Played& n : notes) {
            if (n.channel != channel) continue;
            ++count;
            // A key let go less than an eighth before it sounds again was held, and is bowed anew.
            struck_again += std::any_of(notes.begin(), notes.end(), [&](const Played& m) {
                // This counts an earlier note on the same key that ended at most half a beat
                // before this one starts, or is still sounding.
                return m.channel == channel && m.key == n.key && m.start < n.start &&
                       m.end + song.division / 2 >= n.start;
            });
        }
        // At most one note in 20 may be struck again, for example 5 of 100. Channels are printed
        // one-based.
        EXPECT_LE(struck_again * 20, count) << "channel " << channel + 1 << ": " << struck_again
                                            << " of " << count << " notes struck again";
    }
}

TEST(GeneratedMusic, IsPlayedOffTheGridWithTheTuneAhead) {
    const MidiSong song = read_midi(bytes_of(game_dir() / "1.mid"));
    const std::vector<Played> notes = notes_of(song);
    const int tune = tune_channel(notes, programs_of(song));
    ASSERT_GE(tune, 0);
    // The thresholds are written for 480 ticks per quarter and scaled to the file's own division.
    // At 960, 20 ticks become 40.
    const double scale = song.division / 480.0;
    int on_grid = 0, tune_notes = 0;
    double lead = 0;
    for (const Played& n : notes) {
        const int off = off_grid(n.start, song.division);
        on_grid += off == 0;
        if (n.channel != tune) continue;
        ++tune_notes;
        lead += off;
        EXPECT_LE(std::abs(off), 20 * scale) << "a tune note far off the beat at " << n.start;
    }
    // Fewer than half of all notes may land exactly on a sixteenth.
    EXPECT_LT(on_grid * 2, static_cast<int>(notes.size())) << "the notes sit on the grid";
    ASSERT_GT(tune_notes, 0);
    lead /= tune_notes;
    // A negative average means the tune sounds early. It must lie between -20 and -3 scaled ticks.
    EXPECT_LE(lead, -3 * scale) << "the tune does not lead";
    EXPECT_GE(lead, -20 * scale) << "the tune runs ahead";
}

TEST(GeneratedMusic, TheTuneVariesItsRhythm) {
    const MidiSong song = read_midi(bytes_of(game_dir() / "1.mid"));
    const std::vector<Played> notes = notes_of(song);
    const int tune = tune_channel(notes, programs_of(song));
    const uint32_t sixteenth = song.division / 4u;
    std::map<uint32_t, std::vector<uint32_t>> rhythms;  // bar -> onsets in sixteenths
    for (const Played& n : notes) {
        if (n.channel != tune) continue;
        // Every bar is taken as 16 sixteenths. Since the notes are sorted by start, a chord
        // repeats the same onset in the bar's list.
        const uint32_t at = (n.start + sixteenth / 2) / sixteenth;  // to the nearest sixteenth
        rhythms[at / 16].push_back(at % 16);
    }
    std::map<std::vector<uint32_t>, int> uses;
    for (const auto& [at, onsets] : rhythms) ++uses[onsets];
    int most = 0;
    for (const auto& [onsets, count] : uses) most = std::max(most, count);
    // No single pattern may fill more than a quarter of the bars; with 32 bars, at most 8 may
    // share one. With no tune channel, rhythms is empty and the check passes as 0 ≤ 0.
    EXPECT_LE(most * 4, static_cast<int>(rhythms.size()))
        << "one rhythm in " << most << " of the tune's " << rhythms.size() << " bars";
}

TEST(GeneratedMusic, StringsAndChoirFadeOutBeforeThePedalLifts) {
    const MidiSong song = read_midi(bytes_of(game_dir() / "1.mid"));
    uint32_t faded = 0, lifted = 0;
    for (const int channel : sustained(song)) {
        std::vector<std::pair<uint32_t, int>> expression;
        uint32_t last_note = 0;
        for (const auto& track : song.tracks) {
            for (const MidiEvent& e : track) {
                // Meta events are skipped before channel() is read.
                if (e.status == 0xFF || e.channel() != channel) continue;
                if (e.is_control(11)) expression.emplace_back(e.tick, e.data[1]);
                if (e.is_note_on()) last_note = std::max(last_note, e.tick);
            }
        }
        // The pairs sort by tick first, so back() is the channel's last expression change.
        std::stable_sort(expression.begin(), expression.end());
        ASSERT_FALSE(expression.empty()) << "channel " << channel + 1;
        int loudest = 0;
        for (const auto& [tick, value] : expression) loudest = std::max(loudest, value);
        // Expression scales loudness as its square: a tenth of it is 40 dB down.
        EXPECT_LE(expression.back().second * 10, loudest) << "channel " << channel + 1;
        EXPECT_GT(expression.back().first, last_note) << "it fades while the last chord holds";
        // faded becomes the latest final-expression tick over all sustained channels.
        faded = std::max(faded, expression.back().first);
    }
    for (const auto& track : song.tracks)
        for (const MidiEvent& e : track)
            if (e.is_control(64) && e.data[1] < 64) lifted = std::max(lifted, e.tick);
    EXPECT_GE(song.seconds_at(lifted) - song.seconds_at(faded), 2.0)
        << "the piano's last chord is cut as the strings and choir fade, not left to ring";
}

TEST(GeneratedFiles, EveryGenerationWritesTheSameBytes) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("sotsugyo-art-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        const char* generator;
        const char* file;
    } cases[] = {{MAKE_CLICK, "1.wav"}, {MAKE_MUSIC, "1.mid"}};
    for (const auto& c : cases) {
        for (const char* copy : {"a", "b"}) {
            // Single quotes pass the output path to the shell as one argument, and a non-zero exit
            // status fails the test.
            const std::string command = std::string(c.generator) + " '" +
                                        (dir / (copy + std::string(c.file))).string() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        const std::string first = bytes_of(dir / ("a" + std::string(c.file)));
        EXPECT_FALSE(first.empty());
        // Both runs must match each other byte for byte, and they must also match the copy in the
        // program folder.
        EXPECT_EQ(first, bytes_of(dir / ("b" + std::string(c.file)))) << c.file;
        EXPECT_EQ(first, bytes_of(game_dir() / c.file)) << c.file << " in the program folder";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sotsugyo::audio_test
