// The SIGINT handler writes a byte into a pipe that the wait for input watches beside the input.
#include "text/interruptible_input.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace sotsugyo {
namespace {

// The pipe's two ends; -1 while nothing catches SIGINT.
std::atomic<int> wake_read{-1};
std::atomic<int> wake_write{-1};

extern "C" void on_interrupt(int) {
    const int saved_errno = errno;
    const char byte = 1;
    // A full pipe already holds an interrupt, so a refused write loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(wake_write.load(), &byte, 1);
    errno = saved_errno;
}

void close_wake_pipe() {
    ::close(wake_read.exchange(-1));
    ::close(wake_write.exchange(-1));
}

}  // namespace

InterruptibleInput::InterruptibleInput(int fd) : fd_(fd) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    wake_read = ends[0];
    wake_write = ends[1];
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read under way ends with EINTR
    if (::sigaction(SIGINT, &action, &previous_) != 0) {
        const int error = errno;
        close_wake_pipe();
        throw std::system_error(error, std::generic_category(), "sigaction");
    }
}

InterruptibleInput::~InterruptibleInput() {
    ::sigaction(SIGINT, &previous_, nullptr);
    close_wake_pipe();
}

InterruptibleInput::int_type InterruptibleInput::underflow() {
    for (;;) {
        pollfd ready[2] = {{wake_read.load(), POLLIN, 0}, {fd_, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return traits_type::eof();
        }
        // A pending interrupt goes before the input already waiting.
        if (ready[0].revents != 0) return traits_type::eof();
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
    }
}

bool take_interrupt() {
    const int fd = wake_read.load();
    if (fd < 0) return false;
    bool taken = false;
    char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) taken = true;
    return taken;
}

}  // namespace sotsugyo
