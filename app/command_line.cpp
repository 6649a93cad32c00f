// The usage names the keys a player needs and the place of the save file.
#include "app/command_line.h"

#include <string_view>

#include "core/program_folder.h"
#include "core/save_folder.h"
#include "ui/window_scale.h"

namespace sotsugyo::app {
namespace {

// The rule, and the folder it chose; without the program folder, the rule alone.
std::string where_the_progress_is(const Environment& environment) {
    // Stays empty when program_folder finds nothing, so game_folders is only asked once a program
    // folder is known, and save_folder_usage gets nullopt otherwise.
    std::optional<GameFolders> folders;
    if (const auto program = sotsugyo::program_folder())
        folders = game_folders(*program, environment);
    return save_folder_usage(folders);
}

// The scale range is built from ui::kMinScale and ui::kMaxScale, so the help text follows those
// bounds without being edited.
std::string usage_text(const Environment& environment) {
    const std::string scales =
        std::to_string(ui::kMinScale) + " to " + std::to_string(ui::kMaxScale);
    // Adjacent literals join into one string, so each + needs a std::string on one side; scales
    // and the result of where_the_progress_is supply it, and moving either would break the
    // concatenation.
    return "Usage: sotsugyo [--no-sound] [--scale N] [Qt options such as -platform NAME]\n"
           "       sotsugyo --help | --version\n"
           "Sotsugyo, the graduation ceremony, in a window. sotsugyo-text plays it in a\n"
           "terminal.\n"
           "\n"
           "  --help      print this usage and exit\n"
           "  --version   print the version and exit\n"
           "  --no-sound  play without sound; no sound device is needed. Without it, a\n"
           "              machine with no sound output gets a box that says so, and\n"
           "              the game ends.\n"
           "  --scale N   show the windows N times larger (N from " +
           scales +
           "); later starts\n"
           "              keep it, --scale 1 goes back to normal size. A scale too\n"
           "              large for the screen is lowered to the largest that fits.\n"
           "              Without it, QT_SCALE_FACTOR=N in the environment works too.\n"
           "\n"
           "Keys: Tab moves between the buttons, Space or Enter presses the one that has\n"
           "the focus, Enter in the name box goes on. Closing the window asks, then saves.\n"
           "\n"
           "The program folder is the folder of this program.\n" +
           where_the_progress_is(environment) +
           "To undo a reset, copy my.dat.bak over my.dat while the game is not running.\n";
}

}  // namespace

std::optional<std::string> answer_without_window(int argc, char** argv,
                                                 const Environment& environment) {
    // Starts at argv[1] to skip the program name and returns on the first match, so "--version
    // --help" prints the version and "--scale 2 --help" still prints the usage.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage_text(environment);
        // SOTSUGYO_VERSION is joined to the surrounding literals at compile time, so it has to be
        // a string-literal macro.
        if (arg == "--version") return "Sotsugyo " SOTSUGYO_VERSION "\n";
    }
    // No argument is taken out of argv here, so the scale, sound and Qt option parsing that
    // follows sees the command line unchanged.
    return std::nullopt;
}

}  // namespace sotsugyo::app
