// From the click a press asks for (the window's play_click, the first thing a press's handler does)
// to the first buffer the mixer fills with it: presses spaced a little longer than the click, then
// presses that each follow 3 s of silence, when an idle sound output may have been let go. The
// mixer runs at the pace of the driver SDL_AUDIODRIVER names. Every wait is lengthened at random by
// up to a few mixing periods: evenly spaced presses would all land at the same point of the
// mixer's cycle and always wait the same fraction of it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/modes.h"
#include "bench/process_probe.h"
#include "bench/samples.h"

namespace sotsugyo::bench {
namespace {

constexpr int kBetweenPressesMs = 120;  // longer than the click: every press finds a quiet channel
constexpr int kMaxJitterMs = 25;        // two 512-frame periods and more
constexpr int64_t kSilenceNs = 3'000'000'000;
constexpr int64_t kNeverHeardNs = 2'000'000'000;

// When the mixer first put sound into a buffer since the press, and last put any; 0 for never.
std::atomic<int64_t> first_heard{0};
std::atomic<int64_t> last_heard{0};

void SDLCALL note_sound(void*, Uint8* stream, int length) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    const auto count = static_cast<std::size_t>(length) / sizeof(Sint16);
    if (std::none_of(samples, samples + count, [](Sint16 s) { return s != 0; })) return;
    const int64_t now = monotonic_ns();
    int64_t never = 0;
    first_heard.compare_exchange_strong(never, now);
    last_heard.store(now);
}

double press_and_listen(ui::TForm1& form) {
    // Set before every press: an output let go and opened again may have forgotten it.
    Mix_SetPostMix(note_sound, nullptr);
    first_heard.store(0);
    const int64_t pressed = monotonic_ns();
    form.play_click();
    // The window's events go on while it listens, with no busy wait to hold up the audio thread.
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (first_heard.load() != 0 || monotonic_ns() - pressed > kNeverHeardNs) loop.quit();
    });
    look.start(1);
    loop.exec();
    if (first_heard.load() == 0) throw std::runtime_error("a click was never heard");
    return static_cast<double>(first_heard.load() - pressed) / 1e6;
}

}  // namespace

// Arguments: PRESSES SILENT_PRESSES.
int measure_click_latency(ui::TForm1& form, Driver& driver, const Arguments& args) {
    const int presses = std::stoi(args.at(0));
    const int silent_presses = std::stoi(args.at(1));
    const std::string device = std::string(", ") + SDL_GetCurrentAudioDriver() + " driver";
    std::mt19937 random(presses);
    std::uniform_int_distribution<int> jitter(0, kMaxJitterMs);
    for (int i = 0; i < presses; ++i) {
        driver.wait(kBetweenPressesMs + jitter(random));
        print_sample("click latency" + device, kMilliseconds, press_and_listen(form));
    }
    for (int i = 0; i < silent_presses; ++i) {
        do {
            driver.wait(100);
        } while (monotonic_ns() - last_heard.load() < kSilenceNs);
        driver.wait(jitter(random));
        print_sample("click latency after 3 s of silence" + device, kMilliseconds,
                     press_and_listen(form));
    }
    Mix_SetPostMix(nullptr, nullptr);
    return 0;
}

}  // namespace sotsugyo::bench
