// The system ends a program with SIGXFSZ at the limit unless the program ignores the signal.
#include "platform/file_size_limit.h"

#include <csignal>

namespace sotsugyo::platform {

void let_writes_past_the_size_limit_fail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace sotsugyo::platform
