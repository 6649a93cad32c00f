// Reading the start of a regular file without waiting on anything that is no file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sotsugyo::platform {

// The first `max_bytes` bytes of a regular file, and whether they are all of it.
struct FileStart {
    std::string bytes;
    bool whole = true;
};

// Reads the start of a regular file, at most `max_bytes` of it whatever its size; throws
// SystemError when it cannot be read. A FIFO, a device, a socket or a folder is refused as
// denied without waiting on it.
FileStart read_file_start(const std::filesystem::path& file, std::size_t max_bytes);

}  // namespace sotsugyo::platform
