// The usage names the keys a player needs and the place of the save file.
#include "command_line.h"

#include <string_view>

#include "program_folder.h"
#include "window_scale.h"

namespace sotsugyo::app {
namespace {

std::string program_folder() {
    const auto folder = sotsugyo::program_folder();
    return folder ? folder->string() : std::string("the folder of this program");
}

std::string usage_text() {
    const std::string scales =
        std::to_string(ui::kMinScale) + " to " + std::to_string(ui::kMaxScale);
    return "Usage: sotsugyo [--scale N] [Qt options such as -platform NAME]\n"
           "       sotsugyo --help | --version\n"
           "The graduation ceremony in a window. sotsugyo-text plays it in a terminal.\n"
           "\n"
           "  --help      print this usage and exit\n"
           "  --version   print the version and exit\n"
           "  --scale N   show the windows N times larger (N from " +
           scales +
           "); later starts\n"
           "              keep it, --scale 1 goes back to normal size. Without it,\n"
           "              QT_SCALE_FACTOR=N in the environment works as well.\n"
           "\n"
           "Keys: Tab moves between the buttons, Space or Enter presses the one that has\n"
           "the focus, Enter in the name box goes on. Closing the window asks, then saves.\n"
           "\n"
           "The progress is kept in my.dat in the program folder:\n  " +
           program_folder() + "\n";
}

}  // namespace

std::optional<std::string> answer_without_window(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage_text();
        if (arg == "--version") return "sotsugyo " SOTSUGYO_VERSION "\n";
    }
    return std::nullopt;
}

}  // namespace sotsugyo::app
