// Where the program's own files live: the folder of the real executable.
#pragma once

#include <filesystem>
#include <optional>

namespace sotsugyo {

// The folder of platform::program_file(), so that a link or launcher anywhere finds my.dat and
// cg/ beside the real program; none when the system cannot tell.
std::optional<std::filesystem::path> program_folder();

}  // namespace sotsugyo
