// The command lines of the JSON-lines protocol, parsed strictly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sotsugyo {

struct CommandLine {
    enum class Verb {
        next,
        enter,
        key,
        type,
        attack,
        magic,
        stand,
        level_reset,
        full_reset,
        certificate,
        about,
        tick,
        snow,
        close,
        unknown,
    };
    Verb verb = Verb::unknown;
    uint32_t number = 1;  // the key code, or how many ticks
    std::string text;     // what `type` types, verbatim
};

// Anything that is not exactly one of the commands is Verb::unknown.
CommandLine parse_command(std::string_view line);

}  // namespace sotsugyo
