// The save folder's rule over the XDG base directories and the player's rights on the program
// folder, which platform/ reads from the system.
#include "core/save_folder.h"

#include <algorithm>

#include "core/io_error_text.h"
#include "platform/folder_rights.h"
#include "platform/private_folder.h"

namespace sotsugyo {
namespace {

// The game's own folder among the player's data, as the per-user install names it too.
const std::filesystem::path kGameName = "sotsugyo";

std::optional<std::filesystem::path> absolute_variable(const Environment& environment,
                                                       const char* name) {
    const char* value = environment ? environment(name) : nullptr;
    if (!value) return std::nullopt;
    const std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path.lexically_normal();
}

bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

std::optional<std::filesystem::path> data_folder(const Environment& environment) {
    if (const auto data = absolute_variable(environment, "XDG_DATA_HOME")) return *data / kGameName;
    if (const auto home = absolute_variable(environment, "HOME"))
        return *home / ".local" / "share" / kGameName;
    return std::nullopt;
}

bool folder_takes_saves(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    // What a package installs is replaced by its next version: no progress may live there, not
    // even the superuser's, who could write it.
    if (inside(real, "/usr")) return false;
    return platform::player_may_write_into(real);
}

GameFolders game_folders(const std::filesystem::path& program_folder,
                         bool program_folder_takes_saves, const Environment& environment) {
    if (program_folder_takes_saves) return GameFolders(program_folder);
    return GameFolders(program_folder, data_folder(environment));
}

GameFolders game_folders(const std::filesystem::path& program_folder,
                         const Environment& environment) {
    return game_folders(program_folder, folder_takes_saves(program_folder), environment);
}

std::string save_folder_usage(const std::optional<GameFolders>& folders) {
    std::string text =
        "The progress is kept in my.dat, and the save before it in my.dat.bak, in the\n"
        "program folder when you may write into it (a build, an install in your home\n"
        "folder, a copy on a stick). Otherwise (an install for the whole system, a\n"
        "read-only copy) they are kept in $XDG_DATA_HOME/sotsugyo, or in\n"
        "~/.local/share/sotsugyo when XDG_DATA_HOME is not set, and the first start\n"
        "there begins from the program folder's my.dat.\n";
    if (!folders) return text;
    if (!folders->save)
        return text +
               "Here nothing can take them (no HOME, and the program folder is read-only):\n"
               "a save is refused.\n";
    return text + "Here they are kept in:\n  " + folders->save->string() + '\n';
}

void make_save_folder(const std::filesystem::path& folder) {
    with_game_io_texts([&] { platform::make_private_folders(folder); });
}

}  // namespace sotsugyo
