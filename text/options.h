// The command line of sotsugyo-text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "core/save_folder.h"

namespace sotsugyo {

struct Options {
    bool json = false;
    std::filesystem::path dir;     // absolute, symbolic links kept
    std::optional<uint32_t> seed;  // none: seed from the time of day
    bool help = false;             // print the usage instead of playing
    bool version = false;          // print the version instead of playing
    // The program's environment, which the save folder's rule reads; none: nothing is set.
    Environment environment;
};

// The folders of the run: `dir` for the program's files, and the save folder the rule chooses.
GameFolders game_folders(const Options& options);

// The options, or a one-line reason why they are bad.
std::variant<Options, std::string> parse_options(int argc, char** argv);

}  // namespace sotsugyo
