// The running program's own file, as the system names it.
#pragma once

#include <filesystem>
#include <optional>

namespace sotsugyo::platform {

// Where program_file() asks the system, for a message that says it could not tell.
inline constexpr const char* kProgramFileSource = "/proc/self/exe";

// The running executable with every link resolved; none when the system cannot tell.
std::optional<std::filesystem::path> program_file();

}  // namespace sotsugyo::platform
