// The window thread's time for the press of すすむ that starts the music, against the press of an
// ordinary scene before it, each after the window has settled: the wall time of the click's
// handler and the thread's own processor time in it. With `cold`, the soundfont's pages are first
// dropped from the page cache, as after a boot, so the press reads it from the disk.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "bench/modes.h"
#include "bench/process_probe.h"
#include "bench/samples.h"
#include "ui/music_player.h"

namespace sotsugyo::bench {
namespace {

constexpr uint8_t kOrdinaryScene = 36;  // 卒業生、答辞。: a message and nothing else
constexpr int kSettleMs = 500;

struct PressTime {
    double wall_ms;
    double cpu_ms;
};

PressTime timed_press(Driver& driver) {
    driver.wait(kSettleMs);
    const int64_t wall = monotonic_ns();
    const double cpu = thread_cpu_ms();
    driver.press("next_b");
    return {static_cast<double>(monotonic_ns() - wall) / 1e6, thread_cpu_ms() - cpu};
}

// The soundfont the music player takes is the first of its list that is there.
void forget_soundfont() {
    for (const ui::Soundfont& soundfont : ui::debian_soundfonts()) {
        const int file = open(soundfont.file.c_str(), O_RDONLY);
        if (file < 0) continue;
        posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
        close(file);
        return;
    }
}

}  // namespace

// Arguments: warm | cold.
int measure_music_press(ui::TForm1&, Driver& driver, const Arguments& args) {
    const bool cold = args.at(0) == "cold";
    driver.drive_to(kOrdinaryScene - 1);
    driver.finish_scene();  // everybody has risen
    const PressTime ordinary = timed_press(driver);
    driver.drive_to(kMusicScene - 1);
    if (cold) forget_soundfont();
    const PressTime music = timed_press(driver);

    const std::string into_music = "press into scene " + std::to_string(kMusicScene);
    if (cold) {
        const std::string row = into_music + ", soundfont read from the disk";
        print_sample(row + ", handler wall time", kMilliseconds, music.wall_ms);
        print_sample(row + ", window thread CPU time", kMilliseconds, music.cpu_ms);
        return 0;
    }
    const std::string into_ordinary = "press into scene " + std::to_string(kOrdinaryScene);
    print_sample(into_music + " / " + into_ordinary + ", wall time", kRatio,
                 music.wall_ms / ordinary.wall_ms);
    print_sample(into_music + " (the music starts), handler wall time", kMilliseconds,
                 music.wall_ms);
    print_sample(into_music + ", window thread CPU time", kMilliseconds, music.cpu_ms);
    print_sample(into_ordinary + " (ordinary), handler wall time", kMilliseconds, ordinary.wall_ms);
    print_sample(into_ordinary + ", window thread CPU time", kMilliseconds, ordinary.cpu_ms);
    return 0;
}

}  // namespace sotsugyo::bench
