// libFuzzer entry: any bytes as one command line. The parser never fails, and what it accepts is
// exactly a command: a word alone, a number in its range after one blank, or the text after
// "type ".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using Verb = sotsugyo::CommandLine::Verb;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const sotsugyo::CommandLine command = sotsugyo::parse_command(line);
    const auto word = [&](std::string_view w) {
        return line == w || line.starts_with(std::string(w) + " ");
    };
    const auto count = [&] { return command.number >= 1 && command.number <= 100000; };
    bool exact = true;
    switch (command.verb) {
        case Verb::type: exact = line.starts_with("type ") && command.text == line.substr(5); break;
        case Verb::key: exact = line.starts_with("key ") && command.number <= 65535; break;
        case Verb::tick: exact = word("tick") && count(); break;
        case Verb::snow: exact = word("snow") && count(); break;
        case Verb::enter: exact = line == "enter" && command.number == 13; break;
        case Verb::unknown: break;
        default: exact = line.find(' ') == std::string_view::npos; break;
    }
    if (!exact) std::abort();
    return 0;
}
