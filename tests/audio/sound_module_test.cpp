// The sound module beside the programs: it opens the output and clicks through the mixer, and
// every way it can fail to load or open is a SoundOutputError that says why.
#include <gtest/gtest.h>

#include <string>

#include "tests/audio/capture.h"
#include "ui/sound_module.h"

namespace sotsugyo::audio_test {
namespace {

using ui::open_sound_module;
using ui::SoundDevice;
using ui::SoundOutputError;

const std::filesystem::path kModule = ui::sound_module_in(game_dir());

TEST(SoundModule, OpensTheOutputAndClicksThroughTheMixer) {
    use_audio_driver("dummy");
    const auto sound = open_sound_module(kModule, SoundDevice::system);
    ASSERT_NE(sound, nullptr);
    sound->open_click(game_dir() / "1.wav");
    const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
    MixCapture capture;
    sound->play_click();
    ASSERT_TRUE(capture.wait_for_samples(click.size() * 2, std::chrono::seconds(5)));
    const auto starts = copies_of(capture.samples(), click);
    ASSERT_TRUE(starts);
    EXPECT_EQ(starts->size(), 1u);
}

TEST(SoundModule, EachFailureIsASoundOutputErrorThatSaysWhy) {
    struct Case {
        const char* name;
        std::filesystem::path module;
        const char* driver;
        std::string reason;  // a part of what() that names the cause
    };
    const Case cases[] = {
        {"no module there", game_dir() / "no-such-module.so", "dummy", "no-such-module.so"},
        {"a file that is no module", game_dir() / "1.wav", "dummy", "1.wav"},
        {"no sound output", kModule, "nonexistent", "nonexistent"},
    };
    for (const Case& c : cases) {
        use_audio_driver(c.driver);
        try {
            open_sound_module(c.module, SoundDevice::system);
            ADD_FAILURE() << c.name << ": opened";
        } catch (const SoundOutputError& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.reason), std::string::npos)
                << c.name << ": " << failure.what();
        }
    }
}

}  // namespace
}  // namespace sotsugyo::audio_test
