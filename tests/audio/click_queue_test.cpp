// Quick presses queue their clicks on channel 0: as many clicks as presses, back to back, none
// overlapping or cut; without a click file everything stays silent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "capture.h"
#include "click_queue.h"
#include "sound_output.h"

namespace sotsugyo::audio_test {
namespace {

using namespace std::chrono_literals;
using ui::ClickQueue;
using ui::SoundOutput;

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
        EXPECT_EQ(back_to_back_copies(capture.samples(), click), presses) << presses << " presses";
    }
}

TEST_F(ClickQueueTest, APressDuringAClickWaitsForItsEnd) {
    SoundOutput output;
    const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
    MixCapture capture;
    ClickQueue queue;
    queue.open(game_dir() / "1.wav");
    queue.play();
    ASSERT_TRUE(capture.wait_for_samples(capture.samples().size() + click.size() / 3, 5s));
    queue.play();  // the first click is sounding now
    queue.play();
    ASSERT_TRUE(capture.wait_for_samples(capture.samples().size() + click.size() * 4, 5s));
    EXPECT_EQ(back_to_back_copies(capture.samples(), click), 3);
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
