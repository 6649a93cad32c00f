// Ctrl-C as input: SIGINT ends the wait for a line, which then reads as the end of input.
#pragma once

#include <signal.h>

#include <streambuf>

namespace sotsugyo {

// Reads file descriptor `fd` and, while it exists, catches SIGINT (std::cin
// would retry its read and never notice). After an interrupt the input
// reports its end until take_interrupt() acknowledges it, then reads on.
class InterruptibleInput : public std::streambuf {
  public:
    explicit InterruptibleInput(int fd);
    ~InterruptibleInput() override;
    InterruptibleInput(const InterruptibleInput&) = delete;
    InterruptibleInput& operator=(const InterruptibleInput&) = delete;

  protected:
    int_type underflow() override;

  private:
    int fd_;
    struct sigaction previous_ {};
    char buffer_[4096];
};

// True once for the Ctrl-C (or several in a row) that came since the last
// call; always false while no InterruptibleInput catches them.
bool take_interrupt();

}  // namespace sotsugyo
