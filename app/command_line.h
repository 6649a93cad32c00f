// The window program's own options: --help and --version, answered before any window exists.
#pragma once

#include <optional>
#include <string>

#include "core/save_folder.h"

namespace sotsugyo::app {

// The text to print and exit with status 0 for --help or --version; nothing when the game should
// start. Looked at before Qt starts, so that it works without a display. The usage tells where
// the progress is kept, which `environment` has a say in.
std::optional<std::string> answer_without_window(int argc, char** argv,
                                                 const Environment& environment);

}  // namespace sotsugyo::app
