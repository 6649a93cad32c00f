// The program folder is the real executable's, not that of a link or launcher that started it.
#include "core/program_folder.h"

#include "platform/program_file.h"

namespace sotsugyo {

std::optional<std::filesystem::path> program_folder() {
    const auto self = platform::program_file();
    if (!self) return std::nullopt;
    return self->parent_path();
}

}  // namespace sotsugyo
