// bench_game_first_frame FOLDER: the game's window started as the program starts it, over a
// program folder that holds the sound module; prints the start-up figures at its first frame.
// It links what the program links and nothing of the sound, which loads after that frame.
#include <QApplication>
#include <cstdio>
#include <exception>

#include "bench/first_frame.h"
#include "ui/after_first_frame.h"
#include "ui/form1.h"
#include "ui/sound_module.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    try {
        sotsugyo::ui::TForm1 form(folder, 12345);
        sotsugyo::ui::after_first_frame(form, [&form, &folder] {
            form.attach_sound(sotsugyo::ui::open_sound_module(sotsugyo::ui::sound_module_in(folder),
                                                              sotsugyo::ui::SoundDevice::system));
        });
        // Watched after the sound's watcher, so seen first: the frame is timed before the sound.
        sotsugyo::bench::FirstFrame first_frame(form);
        form.show();
        return QApplication::exec();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return 1;
    }
}
