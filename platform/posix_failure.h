// The failures of POSIX calls, for platform/'s own files: errno values sorted into kinds.
#pragma once

#include <filesystem>

#include "platform/system_failure.h"

namespace sotsugyo::platform {

// The failure that the system's error `err` describes.
Failure failure_from_errno(int err);

// Throws SystemError for the system's error `err`.
[[noreturn]] void fail(int err);

// The same for a failed open of `file`, where a missing file inside a missing folder is a bad
// name rather than a missing file.
[[noreturn]] void fail_open(int err, const std::filesystem::path& file);

}  // namespace sotsugyo::platform
