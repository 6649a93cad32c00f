// The sound output rests while nothing sounds and opens again for the next sound: never while a
// click is owed or the music plays, and no click is lost, cut or doubled by it.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <thread>

#include "tests/audio/capture.h"
#include "ui/sound.h"

namespace sotsugyo::audio_test {
namespace {

using namespace std::chrono_literals;
using ui::Sound;
using ui::SoundDevice;

// Whether the mixer's device is open: SDL's thread wakes for every buffer while it is.
bool output_open() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

class SoundRestTest : public testing::Test {
  protected:
    SoundRestTest() { use_audio_driver("dummy"); }
};

TEST_F(SoundRestTest, RestsOnlyWhenNothingSounds) {
    Sound sound(SoundDevice::system);
    sound.open_click(game_dir() / "1.wav");
    const std::size_t click_samples = loaded_wave(game_dir() / "1.wav").size();
    EXPECT_TRUE(sound.release_when_silent()) << "nothing sounds yet";
    EXPECT_FALSE(output_open());

    for (int i = 0; i < 3; ++i) sound.play_click();
    EXPECT_TRUE(output_open()) << "a click opens the output again";
    EXPECT_FALSE(sound.release_when_silent()) << "clicks are owed";
    std::this_thread::sleep_for(3 * click_samples * 1s / 96000 + 200ms);
    EXPECT_TRUE(sound.release_when_silent());

    sound.play_music(game_dir() / "1.mid");
    EXPECT_FALSE(sound.release_when_silent()) << "the music is asked for";
    std::this_thread::sleep_for(2s);
    EXPECT_FALSE(sound.release_when_silent()) << "the music plays";
    EXPECT_TRUE(output_open());
}

// Rest, a burst of presses, rest again, many times: every press gives one whole click, back to
// back with the others of its burst.
TEST_F(SoundRestTest, ClicksAfterEveryReopeningAreWhole) {
    Sound sound(SoundDevice::system);
    sound.open_click(game_dir() / "1.wav");
    const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(sound.release_when_silent()) << "round " << round;
        const int presses = 1 + round % 3;
        MixCapture capture;
        for (int i = 0; i < presses; ++i) sound.play_click();
        ASSERT_TRUE(capture.wait_for_samples(click.size() * (presses + 2), 5s));
        const auto starts = copies_of(capture.samples(), click);
        ASSERT_TRUE(starts) << "round " << round;
        ASSERT_EQ(starts->size(), static_cast<std::size_t>(presses)) << "round " << round;
        ASSERT_TRUE(back_to_back(*starts, click.size())) << "round " << round;
    }
}

}  // namespace
}  // namespace sotsugyo::audio_test
