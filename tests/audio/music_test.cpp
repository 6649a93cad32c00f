// The music through FluidSynth into the mixer, rendered faster than real time: the whole piece at a
// sane level, a restart from the beginning on every start, silence when it cannot play.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <tuple>

#include "capture.h"
#include "music_player.h"
#include "sound_output.h"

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
    // No stretch of silence before the last chord dies away in its last second.
    for (std::size_t at = start; at + kSamplesPerSecond < end - kSamplesPerSecond;
         at += kSamplesPerSecond / 2)
        EXPECT_GE(decibels(rms(mix, at, kSamplesPerSecond)), -50.0)
            << "at " << double(at - start) / kSamplesPerSecond << " s";
    std::printf("music: %.1f s, peak %.1f dBFS, RMS %.1f dBFS\n", seconds, decibels(std::abs(peak)),
                level);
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

    const std::vector<int16_t> mix = capture.samples();
    EXPECT_NE(stretch(mix, per_buffer, second_asked - 1, 1), std::vector<int16_t>(per_buffer, 0))
        << "the first start was no longer sounding when the second was asked for";
    // The synthesizer lives on between starts, so a start is not the same to the last sample: it is
    // found as the second after the ask that differs least from the opening, and must differ far
    // less from it than any other second of the piece would.
    const std::size_t top = first_sound(mix) / per_buffer;
    const std::vector<int16_t> opening = stretch(mix, per_buffer, top, one_second);
    const double loudness = distance(opening, std::vector<int16_t>(opening.size(), 0));
    std::size_t found = 0;
    double least = std::numeric_limits<double>::max();
    for (std::size_t b = second_asked; b + one_second <= mix.size() / per_buffer; ++b) {
        const double d = distance(stretch(mix, per_buffer, b, one_second), opening);
        if (d < least) std::tie(least, found) = std::pair(d, b);
    }
    EXPECT_LT(least, 0.15 * loudness)
        << "the second start did not begin with the piece's first second";
    EXPECT_LT(found - second_asked, one_second) << "the second start came late";
    EXPECT_GT(distance(stretch(mix, per_buffer, top + 4 * one_second, one_second), opening),
              0.5 * loudness)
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
