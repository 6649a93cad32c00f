// Reads and writes on a file descriptor that a signal cannot cut short.
#pragma once

#include <cstddef>

namespace sotsugyo::platform {

// The most one read asks for at a time.
constexpr std::size_t kReadChunk = 64 * 1024;

// Reads up to `size` bytes into `bytes`, trying again when a signal interrupts it; 0 at the end
// of the file. Throws SystemError.
std::size_t read_some(int fd, char* bytes, std::size_t size);

// Writes all `size` bytes, however many writes it takes. Throws SystemError.
void write_all(int fd, const char* bytes, std::size_t size);

}  // namespace sotsugyo::platform
