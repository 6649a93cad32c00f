// read() and write() retried on EINTR, failing with the system's error otherwise.
#include "platform/descriptor_io.h"

#include <unistd.h>

#include <cerrno>

#include "platform/posix_failure.h"

namespace sotsugyo::platform {

// Makes one read() call per try, so it may return fewer bytes than `size`. It tries again only on
// EINTR; 0 means end of file, or that `size` was 0.
std::size_t read_some(int fd, char* bytes, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, bytes, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) fail(errno);
    }
}

// A short write moves `done` on and the rest is written again. When `size` is 0 no write() is made
// at all.
void write_all(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace sotsugyo::platform
