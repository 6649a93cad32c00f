// The window program: start the game in its main window and serve events until it is closed.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "platform/environment.h"
#include "platform/file_size_limit.h"
#include "ui/program_start.h"
#include "ui/sound_option.h"
#include "ui/window_scale.h"

namespace {

// The command line as it was before the application object took Qt's options out of it.
struct Arguments {
    int argc;
    std::vector<char*> argv;
};

// Qt reads its scale factor once, when the application object is made, and only then can the
// screen be measured: a scale too large for the screen makes the object again at one that fits.
std::unique_ptr<QApplication> make_application(int& argc, char** argv, Arguments& again,
                                               std::optional<int> scale) {
    auto app = std::make_unique<QApplication>(argc, argv);
    if (!scale) return app;
    const int fitting =
        sotsugyo::ui::largest_scale_for_screen(*scale, sotsugyo::ui::TForm1::kClientSize);
    if (fitting == *scale) return app;
    std::cerr << "sotsugyo: at scale " << *scale
              << " the window would be larger than the screen: scale " << fitting << " is used\n";
    app.reset();
    sotsugyo::ui::set_window_scale(fitting);
    return std::make_unique<QApplication>(again.argc, again.argv.data());
}

}  // namespace

int main(int argc, char** argv) {
    sotsugyo::platform::let_writes_past_the_size_limit_fail();
    const sotsugyo::Environment environment = sotsugyo::platform::environment_variable;
    if (const auto answer = sotsugyo::app::answer_without_window(argc, argv, environment)) {
        std::cout << *answer << std::flush;
        return std::cout ? 0 : 1;
    }
    const sotsugyo::ui::ScaleOption scale = sotsugyo::ui::take_scale_option(argc, argv);
    if (!scale.refusal.empty()) {
        std::cerr << "sotsugyo: " << scale.refusal << " (see sotsugyo --help)\n";
        return 2;
    }
    const sotsugyo::ui::SoundDevice sound = sotsugyo::ui::take_sound_option(argc, argv);
    Arguments again{argc, std::vector<char*>(argv, argv + argc + 1)};
    const sotsugyo::ui::ScaleChoice chosen = sotsugyo::ui::apply_window_scale(scale.scale);
    if (!chosen.note.empty()) std::cerr << "sotsugyo: " << chosen.note << '\n';
    const auto app = make_application(argc, argv, again, chosen.applied);
    // Qt has taken its own options; anything left is a mistake worth telling.
    const QStringList unknown = QCoreApplication::arguments().mid(1);
    if (!unknown.isEmpty()) {
        std::cerr << "sotsugyo: unknown option '" << unknown.first().toStdString()
                  << "' (see sotsugyo --help)\n";
        return 2;
    }
    if (scale.scale && !sotsugyo::ui::remember_window_scale(*scale.scale))
        std::cerr << "sotsugyo: the scale could not be remembered for the next start\n";
    const auto form = sotsugyo::ui::start_program(sound, environment);
    if (!form) return EXIT_FAILURE;
    return QApplication::exec();
}
