// Quick presses queue their clicks on channel 0: as many clicks as presses, back to back, none
// overlapping or cut; without a click file everything stays silent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_mixer.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "tests/audio/capture.h"
#include "ui/click_queue.h"
#include "ui/sound_output.h"

namespace sotsugyo::audio_test {
namespace {

using namespace std::chrono_literals;
using ui::ClickQueue;
using ui::SoundOutput;

// Half a second of a soft 440 Hz tone in a 16-bit mono wave file, starting and ending at zero.
void write_tone(const std::filesystem::path& file) {
    constexpr uint32_t kRate = 48000;
    constexpr uint32_t kCount = kRate / 2;
    std::string bytes = "RIFF";
    const auto put = [&](uint32_t v, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(36 + 2 * kCount, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(2 * kRate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * kCount, 4);
    for (uint32_t i = 0; i < kCount; ++i)
        put(static_cast<uint16_t>(std::lround(4000 * std::sin(std::numbers::pi * 880 * i / kRate) *
                                              std::sin(std::numbers::pi * i / kCount))),
            2);
    std::ofstream(file, std::ios::binary) << bytes;
}

class ClickQueueTest : public testing::Test {
  protected:
    // The dummy driver mixes in real time, as a sound card would take the buffers.
    ClickQueueTest() { use_audio_driver("dummy"); }
};

TEST_F(ClickQueueTest, PressesGiveAsManyClicksBackToBack) {
    for (const int presses : {1, 2, 5}) {
        SoundOutput output;
        const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
        MixCapture capture;
        ClickQueue queue;
        queue.open(game_dir() / "1.wav");
        for (int i = 0; i < presses; ++i) queue.play();
        // Everything owed, and a margin of silence after it.
        ASSERT_TRUE(capture.wait_for_samples(click.size() * (presses + 3), 5s));
        const auto starts = copies_of(capture.samples(), click);
        ASSERT_TRUE(starts) << presses << " presses";
        EXPECT_EQ(starts->size(), static_cast<std::size_t>(presses));
        EXPECT_TRUE(back_to_back(*starts, click.size())) << presses << " presses";
    }
}

// A half-second tone stands in for the click, so the presses surely come while it sounds.
TEST_F(ClickQueueTest, APressDuringAClickWaitsForItsEnd) {
    const std::filesystem::path tone_file =
        std::filesystem::temp_directory_path() / ("sotsugyo-tone-" + std::to_string(getpid()));
    write_tone(tone_file);
    SoundOutput output;
    const std::vector<int16_t> tone = loaded_wave(tone_file);
    MixCapture capture;
    ClickQueue queue;
    queue.open(tone_file);
    queue.play();
    ASSERT_TRUE(capture.wait_for_samples(capture.samples().size() + tone.size() / 4, 5s));
    EXPECT_TRUE(Mix_Playing(0));
    queue.play();
    queue.play();
    ASSERT_TRUE(capture.wait_for_samples(capture.samples().size() + tone.size() * 3, 5s));
    const auto starts = copies_of(capture.samples(), tone);
    ASSERT_TRUE(starts);
    EXPECT_EQ(starts->size(), 3u);
    EXPECT_TRUE(back_to_back(*starts, tone.size()));
    std::filesystem::remove(tone_file);
}

TEST_F(ClickQueueTest, NoClickFileIsSilent) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::filesystem::path not_wave =
        dir / ("sotsugyo-not-a-wave-" + std::to_string(getpid()));
    { std::ofstream(not_wave) << "RIFF but no wave at all"; }
    for (const auto& file : {dir / "sotsugyo-no-such.wav", not_wave, dir}) {
        SoundOutput output;
        MixCapture capture;
        ClickQueue queue;
        queue.open(file);
        queue.play();
        queue.play();
        ASSERT_TRUE(capture.wait_for_samples(48000, 5s));
        const std::vector<int16_t> mix = capture.samples();
        EXPECT_EQ(first_sound(mix), mix.size()) << file;
    }
    std::filesystem::remove(not_wave);
}

TEST_F(ClickQueueTest, ClosingWithClicksOwedStopsThemCleanly) {
    SoundOutput output;
    const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
    MixCapture capture;
    {
        ClickQueue queue;
        queue.open(game_dir() / "1.wav");
        for (int i = 0; i < 20; ++i) queue.play();
        ASSERT_TRUE(capture.wait_for_samples(click.size(), 5s));
    }
    const std::size_t closed_at = capture.samples().size();
    ASSERT_TRUE(capture.wait_for_samples(closed_at + click.size() * 3, 5s));
    const std::vector<int16_t> mix = capture.samples();
    EXPECT_EQ(first_sound(mix, closed_at), mix.size());
    EXPECT_LT(closed_at, click.size() * 20) << "the owed clicks were not all played out";
}

}  // namespace
}  // namespace sotsugyo::audio_test
