// Following a chain of links to the name a save writes over, as the system would follow it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace sotsugyo::platform {

// The name a save writes over, with its status when it exists.
struct Target {
    std::filesystem::path file;
    std::optional<struct stat> status;
};

// Follows the links from `path` to the first name that is no link: a name that does not exist
// yet ends the chain too (a dangling link). A loop, or a chain longer than the system follows,
// is denied. Throws SystemError.
Target final_target(std::filesystem::path path);

}  // namespace sotsugyo::platform
