// The kernel names the running executable by its real path; resolving it once more also turns a
// deleted executable into no answer instead of a made-up name.
#include "platform/program_file.h"

namespace sotsugyo::platform {

std::optional<std::filesystem::path> program_file() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::canonical(kProgramFileSource, ec);
    if (ec) return std::nullopt;
    return self;
}

}  // namespace sotsugyo::platform
