// The music through FluidSynth into the mixer, rendered faster than real time: the whole piece at a
// sane level, a restart from the beginning on every start, silence when it cannot play.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <thread>

#include "tests/audio/capture.h"
#include "ui/midi_file.h"
#include "ui/music_player.h"
#include "ui/sound_output.h"

namespace sotsugyo::audio_test {
namespace {

using namespace std::chrono_literals;
using ui::MusicPlayer;
using ui::SoundOutput;

constexpr std::size_t kSamplesPerSecond = SoundOutput::kRate * SoundOutput::kChannels;

double decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9) / 32768.0);
}

double rms(const std::vector<int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

void wait_while_music_plays(const MusicPlayer& player, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (player.sounding() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
}

class MusicTest : public testing::Test {
  protected:
    MusicTest() { use_fast_offline_driver(); }
    void SetUp() override {
        if (!std::any_of(soundfonts.begin(), soundfonts.end(),
                         [](const ui::Soundfont& s) { return std::filesystem::exists(s.file); }))
            FAIL() << "no General MIDI soundfont: scripts/setup installs one";
    }
    const std::vector<ui::Soundfont> soundfonts = ui::debian_soundfonts();
    const std::filesystem::path music = game_dir() / "1.mid";
};

TEST_F(MusicTest, TheWholePieceRendersOnceAtASaneLevel) {
    SoundOutput output;
    MixCapture capture;
    MusicPlayer player;
    player.play(music);
    ASSERT_TRUE(player.sounding());
    wait_while_music_plays(player, 120s);
    ASSERT_FALSE(player.sounding()) << "still playing: it repeats, or renders too slowly";
    const std::vector<int16_t> mix = capture.samples();

    const std::size_t start = first_sound(mix);
    std::size_t end = mix.size();  // the last sample above -60 dBFS
    while (end > start && std::abs(mix[end - 1]) < 33) --end;
    const double seconds = double(end - start) / kSamplesPerSecond;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);

    const int16_t peak = *std::max_element(mix.begin(), mix.end(),
                                           [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_LE(decibels(std::abs(peak)), -1.0) << "no clipping";
    const double level = decibels(rms(mix, start, end - start));
    EXPECT_GE(level, -32.0);
    EXPECT_LE(level, -16.0);
    // The last chord dies away from the end of its last second at -40 dBFS or more. Before that
    // there is no stretch of silence; after it, the ring fades within ten seconds, evenly: a tenth
    // of a second is never 10 dB quieter than one less than 0.3 s before it, so the end is a fade
    // and not a cut.
    const std::size_t second = kSamplesPerSecond;
    std::size_t dying = start;
    for (std::size_t at = start; at + second <= end; at += second / 2)
        if (decibels(rms(mix, at, second)) >= -40.0) dying = at + second;
    for (std::size_t at = start; at + second <= dying; at += second / 2)
        EXPECT_GE(decibels(rms(mix, at, second)), -50.0)
            << "at " << double(at - start) / second << " s";
    EXPECT_LE(double(end - dying) / second, 10.0) << "the last chord dies away too slowly";
    const std::size_t tenth = second / 10, step = second / 20;
    std::vector<double> tenths;
    for (std::size_t at = std::max(start, dying - second); at + tenth <= end; at += step)
        tenths.push_back(decibels(rms(mix, at, tenth)));
    double steepest = 0;  // the largest fall within 0.3 s
    for (std::size_t i = 0; i < tenths.size(); ++i)
        for (std::size_t j = i + 1; j < tenths.size() && (j - i) * step <= 3 * tenth; ++j)
            steepest = std::max(steepest, tenths[i] - tenths[j]);
    EXPECT_LE(steepest, 10.0) << "the music is cut off, not faded";
    std::printf(
        "music: %.1f s, peak %.1f dBFS, RMS %.1f dBFS; dies away over %.1f s, falling at "
        "most %.1f dB in 0.3 s\n",
        seconds, decibels(std::abs(peak)), level, double(end - dying) / second, steepest);
}

void put_big_endian(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
}

void put_variable(std::string& out, uint32_t value) {
    std::string groups(1, static_cast<char>(value & 0x7F));
    while (value >>= 7) groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    out += groups;
}

// The song written back as a Standard MIDI File, keeping the notes of one channel only: everything
// else (tempo, programs, controllers, the pedal) stays as it was.
std::string only_notes_of(const ui::MidiSong& song, int channel) {
    std::string out = "MThd";
    put_big_endian(out, 6, 4);
    put_big_endian(out, song.format, 2);
    put_big_endian(out, static_cast<uint32_t>(song.tracks.size()), 2);
    put_big_endian(out, song.division, 2);
    for (const auto& track : song.tracks) {
        std::string body;
        uint32_t now = 0;
        for (const ui::MidiEvent& e : track) {
            const bool note = e.status < 0xF0 && (e.kind() == 0x80 || e.kind() == 0x90);
            if (note && e.channel() != channel) continue;
            put_variable(body, e.tick - now);
            now = e.tick;
            body.push_back(static_cast<char>(e.status));
            if (e.status == 0xFF) body.push_back(static_cast<char>(e.meta_type));
            if (e.status >= 0xF0) put_variable(body, static_cast<uint32_t>(e.data.size()));
            body.append(e.data.begin(), e.data.end());
        }
        out += "MTrk";
        put_big_endian(out, static_cast<uint32_t>(body.size()), 4);
        out += body;
    }
    return out;
}

// The level of one channel alone, as the game plays it, from tick `from` to tick `to`. The render
// is lined up by the channel's first note, which is where its sound begins.
double level_of(const ui::MidiSong& song, int channel, uint32_t from, uint32_t to) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("sotsugyo-channel-" + std::to_string(getpid()) + "-" + std::to_string(channel) + ".mid");
    std::ofstream(file, std::ios::binary) << only_notes_of(song, channel);
    SoundOutput output;
    MixCapture capture;
    MusicPlayer player;
    player.play(file);
    wait_while_music_plays(player, 120s);
    std::filesystem::remove(file);
    const std::vector<int16_t> mix = capture.samples();
    uint32_t first = std::numeric_limits<uint32_t>::max();
    for (const auto& track : song.tracks)
        for (const ui::MidiEvent& e : track)
            if (e.status < 0xF0 && e.is_note_on() && e.channel() == channel)
                first = std::min(first, e.tick);
    const auto sample = [&](uint32_t tick) {
        const double seconds = song.seconds_at(tick) - song.seconds_at(first);
        return first_sound(mix) / 2 * 2 +
               2 * static_cast<std::size_t>(seconds * SoundOutput::kRate);
    };
    if (sample(to) > mix.size()) return -200;
    return decibels(rms(mix, sample(from), sample(to) - sample(from)));
}

// Where the tune returns with every instrument playing (bars 19 to 26), the tune is heard over the
// strings and the choir: no more than 3 dB below the louder of them.
TEST_F(MusicTest, TheTuneIsHeardOverTheStringsAndChoir) {
    std::ifstream in(music, std::ios::binary);
    const ui::MidiSong song = ui::read_midi({std::istreambuf_iterator<char>(in), {}});
    std::map<int, int> programs;
    std::map<int, std::pair<double, int>> keys;  // channel -> sum, count
    for (const auto& track : song.tracks) {
        for (const ui::MidiEvent& e : track) {
            if (e.status >= 0xF0) continue;
            if (e.kind() == 0xC0) programs[e.channel()] = e.data[0];
            if (!e.is_note_on()) continue;
            keys[e.channel()].first += e.data[0];
            ++keys[e.channel()].second;
        }
    }
    int tune = -1;  // the piano channel (programs 0-7) that plays highest on average
    double highest = 0;
    std::vector<int> held;  // every other instrument
    for (const auto& [channel, sum] : keys) {
        if (programs[channel] >= 8) {
            held.push_back(channel);
        } else if (sum.first / sum.second > highest) {
            std::tie(highest, tune) = std::pair(sum.first / sum.second, channel);
        }
    }
    ASSERT_GE(tune, 0);
    ASSERT_FALSE(held.empty());
    const uint32_t bar = 4u * song.division, from = 18 * bar, to = 26 * bar;
    const double tune_level = level_of(song, tune, from, to);
    std::printf("bars 19-26: tune %.1f dBFS", tune_level);
    for (const int channel : held) {
        const double level = level_of(song, channel, from, to);
        std::printf(", channel %d (program %d) %.1f dBFS", channel + 1, programs[channel], level);
        EXPECT_GE(tune_level, level - 3.0) << "the tune is buried under channel " << channel + 1;
    }
    std::printf("\n");
}

// The summed difference of two stretches of the same length.
double distance(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum;
}

// The samples of `buffers` whole mixer buffers from buffer `first`.
std::vector<int16_t> stretch(const std::vector<int16_t>& mix, std::size_t buffer_samples,
                             std::size_t first, std::size_t buffers) {
    const auto from = mix.begin() + static_cast<std::ptrdiff_t>(first * buffer_samples);
    return {from, from + static_cast<std::ptrdiff_t>(buffers * buffer_samples)};
}

TEST_F(MusicTest, EveryStartBeginsAgainFromTheTop) {
    SoundOutput output;
    MixCapture capture;
    MusicPlayer player;
    player.play(music);
    // The first start begins once the soundfont has loaded; six seconds into it, the second.
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < deadline;) {
        const std::vector<int16_t> so_far = capture.samples();
        if (first_sound(so_far) < so_far.size()) break;
        std::this_thread::sleep_for(1ms);
    }
    const std::size_t first_heard = capture.buffers();
    ASSERT_TRUE(capture.wait_for_samples(
        first_heard * capture.buffer_samples() + 6 * kSamplesPerSecond, 60s));
    const std::size_t second_asked = capture.buffers();
    player.play(music);  // while the first start still plays
    const std::size_t per_buffer = capture.buffer_samples();
    const std::size_t one_second = kSamplesPerSecond / per_buffer;
    ASSERT_TRUE(capture.wait_for_samples((second_asked + 4 * one_second) * per_buffer, 60s));

    std::vector<int16_t> mix = capture.samples();
    EXPECT_NE(stretch(mix, per_buffer, second_asked - 1, 1), std::vector<int16_t>(per_buffer, 0))
        << "the first start was no longer sounding when the second was asked for";
    // The synthesizer lives on between starts, so a start is not the same to the last sample: it is
    // found as the second after the ask that differs least from the opening, and must differ far
    // less from it than any other second of the piece would. The player's thread may take a while
    // to begin it when the mixing runs far ahead of real time.
    const std::size_t top = first_sound(mix) / per_buffer;
    const std::vector<int16_t> opening = stretch(mix, per_buffer, top, one_second);
    const double loudness = distance(opening, std::vector<int16_t>(opening.size(), 0));
    double least = std::numeric_limits<double>::max();
    std::size_t searched = second_asked;
    for (const auto deadline = std::chrono::steady_clock::now() + 30s;
         least >= 0.15 * loudness && std::chrono::steady_clock::now() < deadline;) {
        for (; searched + one_second <= mix.size() / per_buffer; ++searched)
            least =
                std::min(least, distance(stretch(mix, per_buffer, searched, one_second), opening));
        std::this_thread::sleep_for(100ms);
        mix = capture.samples();
    }
    const double elsewhere =
        distance(stretch(mix, per_buffer, top + 4 * one_second, one_second), opening);
    std::printf("restart: %.0f%% off the opening; another second of the piece: %.0f%% off\n",
                100 * least / loudness, 100 * elsewhere / loudness);
    EXPECT_LT(least, 0.15 * loudness)
        << "the second start did not begin with the piece's first second";
    EXPECT_GT(elsewhere, 0.5 * loudness)
        << "another second of the piece would pass for its opening";
}

TEST_F(MusicTest, WhatCannotPlayIsSilent) {
    const std::filesystem::path nowhere = "/nonexistent/sotsugyo";
    const struct {
        const char* what;
        std::vector<ui::Soundfont> soundfonts;
        std::filesystem::path file;
    } cases[] = {
        {"missing music", soundfonts, nowhere / "1.mid"},
        {"a folder for music", soundfonts, game_dir()},
        {"the click for music", soundfonts, game_dir() / "1.wav"},
        {"no soundfont", {{nowhere / "default-GM.sf2", MIX_MAX_VOLUME}}, music},
    };
    for (const auto& c : cases) {
        SoundOutput output;
        MixCapture capture;
        MusicPlayer player(c.soundfonts);
        player.play(music);
        ASSERT_TRUE(capture.wait_for_samples(kSamplesPerSecond, 60s));
        player.play(c.file);  // stops the music that played, and starts nothing
        wait_while_music_plays(player, 10s);
        EXPECT_FALSE(player.sounding()) << c.what;
        const std::size_t stopped = capture.buffers();
        ASSERT_TRUE(capture.wait_for_samples((stopped + 100) * capture.buffer_samples(), 60s));
        const std::vector<int16_t> mix = capture.samples();
        EXPECT_EQ(first_sound(mix, (stopped + 1) * capture.buffer_samples()), mix.size()) << c.what;
    }
}

}  // namespace
}  // namespace sotsugyo::audio_test
