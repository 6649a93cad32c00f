// The save folder's rule over the XDG base directories, and the player's rights on a folder read
// from its mode bits, the way the system reads them for anybody but the superuser.
#include "core/save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/file_io.h"
#include "core/game_error.h"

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

bool player_in_group(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    if (got < 0) return false;
    groups.resize(static_cast<std::size_t>(got));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Write and search rights from the mode bits of the class the player falls in: owner, group or
// others, the first that matches, as the system checks them.
bool mode_lets_player_write(const struct stat& folder) {
    mode_t needed = S_IWOTH | S_IXOTH;
    if (::geteuid() == folder.st_uid)
        needed = S_IWUSR | S_IXUSR;
    else if (player_in_group(folder.st_gid))
        needed = S_IWGRP | S_IXGRP;
    return (folder.st_mode & needed) == needed;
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
    struct stat status {};
    if (::stat(real.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    if (!mode_lets_player_write(status)) return false;
    struct statvfs file_system {};
    if (::statvfs(real.c_str(), &file_system) == 0 && (file_system.f_flag & ST_RDONLY))
        return false;
    // Access control lists and security modules may still say no.
    return ::faccessat(AT_FDCWD, real.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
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
    std::filesystem::path made;
    for (const std::filesystem::path& name : folder) {
        made /= name;
        if (::mkdir(made.c_str(), 0700) == 0) continue;
        const int err = errno;
        std::error_code ec;
        if (err != EEXIST) throw GameError(io_error_text(err));
        if (!std::filesystem::is_directory(made, ec)) throw GameError(io_error_text(ENOTDIR));
    }
}

}  // namespace sotsugyo
