// The variables of the program's environment.
#pragma once

namespace sotsugyo::platform {

// The value of the variable `name`, or null when it is not set.
const char* environment_variable(const char* name);

}  // namespace sotsugyo::platform
