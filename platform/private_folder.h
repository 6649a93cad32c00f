// Making a folder that only the player may look into.
#pragma once

#include <filesystem>

namespace sotsugyo::platform {

// Makes `folder` and its missing parents, each with rights for the player alone (0700); folders
// that exist keep theirs. Throws SystemError; a name on the way that is no folder is a bad name.
void make_private_folders(const std::filesystem::path& folder);

}  // namespace sotsugyo::platform
