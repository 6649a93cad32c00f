// bench_game_window: the game's window, built as the game builds it over a program folder, with its
// sound open, and one measurement made in it:
//   bench_game_window MODE FOLDER [ARG ...]   a measurement of modes.h, by its name in kModes
// Runs may share a folder: none closes the window, so none writes my.dat.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "bench/modes.h"
#include "ui/sound.h"

namespace {

using namespace sotsugyo::bench;

// Battles are fought the same way in every run.
constexpr uint32_t kSeed = 12345;

using Mode = int (*)(sotsugyo::ui::TForm1&, Driver&, const Arguments&);
struct NamedMode {
    const char* name;
    Mode run;
};
constexpr NamedMode kModes[] = {
    {"idle", measure_game_idle},          {"music-memory", measure_music_memory},
    {"music-press", measure_music_press}, {"ticks", count_tick_instructions},
    {"click", measure_click_latency},     {"animations", measure_animations},
};

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s", program);
    for (const NamedMode& mode : kModes)
        std::fprintf(stderr, "%s %s FOLDER ...", &mode == kModes ? "" : " |", mode.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage(argv[0]);
    const std::string mode = argv[1];
    const char* folder = argv[2];
    const Arguments args(argv + 3, argv + argc);

    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        FrameHolds holds;
        sotsugyo::ui::TForm1 form(std::filesystem::path(folder), kSeed, holds.pause());
        form.attach_sound(std::make_unique<sotsugyo::ui::Sound>(sotsugyo::ui::SoundDevice::system));
        Driver driver(form, holds);
        driver.show();
        for (const NamedMode& named : kModes)
            if (mode == named.name) return named.run(form, driver, args);
        return usage(argv[0]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return 1;
    }
}
