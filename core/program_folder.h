// Where the program's own files live: the folder of the real executable.
#pragma once

#include <filesystem>
#include <optional>

namespace sotsugyo {

// The running executable with every link resolved; none when the system cannot tell.
std::optional<std::filesystem::path> program_file();

// Its folder, so that a link or launcher anywhere finds my.dat and cg/ beside the real program.
std::optional<std::filesystem::path> program_folder();

}  // namespace sotsugyo
