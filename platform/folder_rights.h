// Whether the player may create files in a folder, as the system would answer when asked.
#pragma once

#include <filesystem>

namespace sotsugyo::platform {

// Whether `folder` is a folder whose rights let the player write into it (the superuser's power
// over rights does not count), on a file system mounted for writing, that the system lets the
// player write.
bool player_may_write_into(const std::filesystem::path& folder);

}  // namespace sotsugyo::platform
