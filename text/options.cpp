// Parses the options of sotsugyo-text; the folder defaults to the real executable's.
#include "text/options.h"

#include <string_view>

#include "core/program_folder.h"

namespace sotsugyo {
namespace {

// The path is made absolute and lexically normal without resolving symbolic links. A trailing
// separator leaves an empty file name, so "/games/sotsugyo/" becomes "/games/sotsugyo", while a
// root such as "/" is kept as it is.
std::filesystem::path absolute_folder(const std::filesystem::path& dir) {
    std::filesystem::path folder = std::filesystem::absolute(dir).lexically_normal();
    if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
    return folder;
}

// Only ASCII digits are taken: no sign, no spaces. The 64-bit value is checked after each digit,
// so "4294967296" fails on its last digit, while "0000000001" passes because the value never
// grows.
std::optional<uint32_t> parse_seed(std::string_view text) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace

std::variant<Options, std::string> parse_options(int argc, char** argv) {
    Options options;
    std::optional<std::filesystem::path> dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--dir" || arg == "--seed") {
            // A --dir or --seed given as the last argument has nothing to take as its value.
            if (i + 1 >= argc) return std::string(arg) + " needs a value";
            const std::string_view value = argv[++i];
            if (arg == "--dir") {
                if (value.empty()) return std::string("--dir needs a folder");
                dir = std::filesystem::path(value);
            } else {
                // A repeated --seed or --dir is not an error: the last one given wins.
                options.seed = parse_seed(value);
                if (!options.seed)
                    return "--seed takes a decimal from 0 to 4294967295, not '" +
                           std::string(value) + "'";
            }
        } else {
            return "unknown option '" + std::string(arg) + "'";
        }
    }
    // When no folder is known, --help and --version still succeed with an empty dir, which
    // usage_text checks before it names the save folder.
    if (!dir) dir = program_folder();
    if (dir)
        options.dir = absolute_folder(*dir);
    else if (!options.help && !options.version)
        return std::string("cannot tell the folder of this program: give it with --dir");
    return options;
}

GameFolders game_folders(const Options& options) {
    return game_folders(options.dir, options.environment);
}

}  // namespace sotsugyo
