// The player's rights on a folder read from its mode bits, the way the system reads them for
// anybody but the superuser, then the mount and the system's own check.
#include "platform/folder_rights.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace sotsugyo::platform {
namespace {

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

}  // namespace

bool player_may_write_into(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    if (!mode_lets_player_write(status)) return false;
    struct statvfs file_system {};
    if (::statvfs(folder.c_str(), &file_system) == 0 && (file_system.f_flag & ST_RDONLY))
        return false;
    // Access control lists and security modules may still say no.
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace sotsugyo::platform
