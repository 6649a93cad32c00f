/*
 * Schedules, inside the running event loop, a settle delay and then a measuring span of `seconds`.
 * It reads the process CPU time and every thread's time at both ends, prints the differences and
 * ends the loop.
 */
#include "bench/idle.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <string>

#include "bench/process_probe.h"
#include "bench/samples.h"

namespace sotsugyo::bench {
namespace {

// Long enough for the first frames, the pictures and the fonts to be done with.
constexpr int kSettleMs = 2000;

// SDL names its audio thread SDLAudioP1 (the first playback device), SDLAudioP2, ...
bool is_sdl_audio(const std::string& thread_name) {
    // Matches only at position 0, so only a prefix counts.
    return thread_name.rfind("SDLAudio", 0) == 0;
}

// A thread absent before counts from zero; one gone by the end is left out.
double sdl_audio_ms(const std::map<int, ThreadTime>& before,
                    const std::map<int, ThreadTime>& after) {
    double ms = 0;
    for (const auto& [id, time] : after) {
        if (!is_sdl_audio(time.name)) continue;
        const auto earlier = before.find(id);
        ms += time.ms - (earlier == before.end() ? 0 : earlier->second.ms);
    }
    return ms;
}

}  // namespace

void measure_idle(int seconds) {
    QTimer::singleShot(kSettleMs, [seconds] {
        const double cpu_before = process_cpu_ms();
        const auto threads_before = thread_times();
        // The snapshot is copied in, since the outer lambda's locals are gone when this fires.
        QTimer::singleShot(seconds * 1000, [seconds, cpu_before, threads_before] {
            const double cpu = process_cpu_ms() - cpu_before;
            const auto threads_after = thread_times();
            const std::string over = "idle CPU in " + std::to_string(seconds) + " s";
            print_sample(over + ", user+system", kMilliseconds, cpu);
            bool sdl = false;
            // Only the final snapshot decides whether the SDL row is printed.
            for (const auto& [id, time] : threads_after) sdl = sdl || is_sdl_audio(time.name);
            if (sdl)
                print_sample(over + ", of it SDL's audio thread", kMilliseconds,
                             sdl_audio_ms(threads_before, threads_after));
            QCoreApplication::exit(0);
        });
    });
}

}  // namespace sotsugyo::bench
