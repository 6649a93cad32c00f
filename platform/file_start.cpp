// A non-blocking open checked to be a regular file, then reads of at most one chunk each.
#include "platform/file_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/posix_failure.h"
#include "platform/unique_fd.h"

namespace sotsugyo::platform {
namespace {

// Reads at most `max_bytes` from `fd`; one byte more, when it comes, tells that there was more.
FileStart read_start(int fd, std::size_t max_bytes) {
    FileStart start;
    std::string& data = start.bytes;
    std::size_t done = 0;
    for (;;) {
        const std::size_t room = std::min(kReadChunk, max_bytes - done);
        if (room == 0) {
            char more = 0;
            start.whole = read_some(fd, &more, 1) == 0;
            break;
        }
        data.resize(done + room);
        const std::size_t n = read_some(fd, data.data() + done, room);
        if (n == 0) break;
        done += n;
    }
    data.resize(done);
    return start;
}

}  // namespace

FileStart read_file_start(const std::filesystem::path& file, std::size_t max_bytes) {
    // Without blocking, a FIFO that nobody writes to cannot hold the open for ever.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENXIO) fail(EACCES);  // a socket, or a device with no driver
        fail_open(errno, file);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) fail(errno);
    if (!S_ISREG(status.st_mode)) fail(EACCES);
    FileStart start = read_start(fd.get(), max_bytes);
    if (::close(fd.release()) != 0) fail(errno);
    return start;
}

}  // namespace sotsugyo::platform
