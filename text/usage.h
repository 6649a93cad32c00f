// The texts of --help and --version.
#pragma once

#include <string>

#include "text/options.h"

namespace sotsugyo {

// Ends with where the options' run keeps its progress.
std::string usage_text(const Options& options);
std::string version_text();

}  // namespace sotsugyo
