// Prints how long a click takes from play_click to the mixer's output: the median and the
// longest of 50 presses, with the click of the program folder on SDL's silent driver (which
// mixes at the pace of a real device) unless SDL_AUDIODRIVER says otherwise.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "click_queue.h"
#include "sound_output.h"

namespace {

using Clock = std::chrono::steady_clock;

// When the mixer last put sound into a buffer, as ticks of the steady clock; 0 until it does.
std::atomic<Clock::rep> heard_at{0};

void note_sound(void*, uint8_t* stream, int length) {
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    const auto count = static_cast<std::size_t>(length) / sizeof(int16_t);
    if (std::any_of(samples, samples + count, [](int16_t s) { return s != 0; }))
        heard_at.store(Clock::now().time_since_epoch().count());
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    constexpr int kPresses = 50;
    // Longer than the click, so that every press finds a quiet channel.
    constexpr auto kBetweenPresses = std::chrono::milliseconds(120);
    try {
        sotsugyo::ui::SoundOutput output;
        sotsugyo::ui::ClickQueue click;
        click.open(SOTSUGYO_GAME_DIR "/1.wav");
        Mix_SetPostMix(note_sound, nullptr);
        std::vector<double> latencies;
        for (int press = 0; press < kPresses; ++press) {
            std::this_thread::sleep_for(kBetweenPresses);
            heard_at.store(0);
            const Clock::time_point pressed = Clock::now();
            click.play();
            while (heard_at.load() == 0 && Clock::now() - pressed < std::chrono::seconds(1))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (heard_at.load() == 0) {
                std::fprintf(stderr, "press %d was never heard\n", press);
                return 1;
            }
            latencies.push_back(
                milliseconds(Clock::time_point(Clock::duration(heard_at.load())) - pressed));
        }
        Mix_SetPostMix(nullptr, nullptr);
        std::sort(latencies.begin(), latencies.end());
        std::printf("click latency over %d presses (driver %s): median %.1f ms, max %.1f ms\n",
                    kPresses, std::getenv("SDL_AUDIODRIVER"), latencies[latencies.size() / 2],
                    latencies.back());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
