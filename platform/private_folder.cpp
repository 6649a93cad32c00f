// mkdir() name by name from the root, so that every parent it makes gets the same rights.
#include "platform/private_folder.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/posix_failure.h"

namespace sotsugyo::platform {

void make_private_folders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& name : folder) {
        made /= name;
        if (::mkdir(made.c_str(), 0700) == 0) continue;
        const int err = errno;
        std::error_code ec;
        if (err != EEXIST) fail(err);
        if (!std::filesystem::is_directory(made, ec)) fail(ENOTDIR);
    }
}

}  // namespace sotsugyo::platform
