// The kernel names the running executable by its real path; resolving it once more also turns a
// deleted executable into no answer instead of a made-up name.
#include "core/program_folder.h"

namespace sotsugyo {

std::optional<std::filesystem::path> program_file() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return self;
}

std::optional<std::filesystem::path> program_folder() {
    const auto self = program_file();
    if (!self) return std::nullopt;
    return self->parent_path();
}

}  // namespace sotsugyo
