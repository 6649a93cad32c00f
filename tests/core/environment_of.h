// An environment that holds only the variables a test gives it, for the save folder's rule.
#pragma once

#include <map>
#include <string>

#include "core/save_folder.h"

namespace sotsugyo::testing {

using Variables = std::map<std::string, std::string>;

inline Environment environment_of(Variables variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

}  // namespace sotsugyo::testing
