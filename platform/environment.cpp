// The environment the program was started with, read as it is now.
#include "platform/environment.h"

#include <cstdlib>

namespace sotsugyo::platform {

const char* environment_variable(const char* name) {
    return std::getenv(name);
}

}  // namespace sotsugyo::platform
