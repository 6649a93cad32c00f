// The usage lists the options, the keys of terminal mode and where the progress is kept.
#include "text/usage.h"

#include "text/terminal_keys.h"

namespace sotsugyo {

std::string usage_text(const Options& options) {
    std::string text =
        "Usage: sotsugyo-text [--json] [--dir DIR] [--seed N]\n"
        "       sotsugyo-text --help | --version\n"
        "Sotsugyo, the graduation ceremony, in a terminal, or driven line by line with\n"
        "--json (there a battle is won only at the status check: send tick).\n"
        "\n"
        "  --json      read one command a line, print one JSON frame after each\n"
        "  --dir DIR   the program folder (default: the folder of this program)\n"
        "  --seed N    the random generator's first state, 0 to 4294967295\n"
        "              (default: from the time of day)\n"
        "  --help      print this usage and exit\n"
        "  --version   print the version and exit\n"
        "\n"
        "Keys in the terminal, each followed by Enter (an empty line is n):\n";
    for (const TerminalKey& k : kTerminalKeys)
        text += "  " + std::string(k.key) + "  " + std::string(k.label) + '\n';
    text +=
        "While the name box is shown, every line is the name. q, Ctrl-C and the end of\n"
        "input (Ctrl-D) ask 卒業式すき？ and then save, as closing the window does.\n"
        "\n"
        "The program folder is the folder of this program, or DIR with --dir.\n";
    // Without its program folder (only --help or --version asked) the rule alone is told.
    std::optional<GameFolders> folders;
    if (!options.dir.empty()) folders = game_folders(options);
    return text + save_folder_usage(folders);
}

std::string version_text() {
    return "sotsugyo-text (Sotsugyo) " SOTSUGYO_VERSION "\n";
}

}  // namespace sotsugyo
