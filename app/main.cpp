// The window program: start the game in its main window and serve events until it is closed.
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "command_line.h"
#include "program_start.h"
#include "sound_option.h"
#include "window_scale.h"

int main(int argc, char** argv) {
    if (const auto answer = sotsugyo::app::answer_without_window(argc, argv)) {
        std::cout << *answer << std::flush;
        return std::cout ? 0 : 1;
    }
    const sotsugyo::ui::ScaleOption scale = sotsugyo::ui::take_scale_option(argc, argv);
    if (!scale.refusal.empty()) {
        std::cerr << "sotsugyo: " << scale.refusal << " (see sotsugyo --help)\n";
        return 2;
    }
    const sotsugyo::ui::SoundDevice sound = sotsugyo::ui::take_sound_option(argc, argv);
    sotsugyo::ui::apply_window_scale(scale.scale);
    QApplication app(argc, argv);
    // Qt has taken its own options; anything left is a mistake worth telling.
    const QStringList unknown = QCoreApplication::arguments().mid(1);
    if (!unknown.isEmpty()) {
        std::cerr << "sotsugyo: unknown option '" << unknown.first().toStdString()
                  << "' (see sotsugyo --help)\n";
        return 2;
    }
    if (scale.scale && !sotsugyo::ui::remember_window_scale(*scale.scale))
        std::cerr << "sotsugyo: the scale could not be remembered for the next start\n";
    const auto form = sotsugyo::ui::start_program(sound);
    if (!form) return EXIT_FAILURE;
    return QApplication::exec();
}
