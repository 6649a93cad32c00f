// One command a line: a word, and for some words one number or a text after one blank.
#include "text/command_line.h"

#include <array>
#include <optional>
#include <utility>

#include "core/keys.h"

namespace sotsugyo {
namespace {

using Verb = CommandLine::Verb;

// Plain decimal digits with a value from `low` to `high`.
std::optional<uint32_t> parse_count(std::string_view digits, uint32_t low, uint32_t high) {
    // Testing against `high` after every digit stops long inputs early, so `value` never overflows
    // however many digits come.
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > high) return std::nullopt;
    }
    // With low 0 a key code of 0 is allowed, while a tick count of 0 is refused.
    if (value < low) return std::nullopt;
    return static_cast<uint32_t>(value);
}

}  // namespace

CommandLine parse_command(std::string_view line) {
    // Only a whole-line match counts: "next " with a trailing blank is no bare word.
    static constexpr std::array<std::pair<std::string_view, Verb>, 12> kBareWords = {{
        {"next", Verb::next},
        {"enter", Verb::enter},
        {"attack", Verb::attack},
        {"magic", Verb::magic},
        {"stand", Verb::stand},
        {"level-reset", Verb::level_reset},
        {"full-reset", Verb::full_reset},
        {"certificate", Verb::certificate},
        {"about", Verb::about},
        {"close", Verb::close},
        {"tick", Verb::tick},
        {"snow", Verb::snow},
    }};
    for (const auto& [word, verb] : kBareWords)
        if (line == word) return {verb, verb == Verb::enter ? kEnterKey : 1u, {}};

    // Split at the first blank only, so the argument keeps any further blanks.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    const std::string_view word = line.substr(0, blank);
    const std::string_view argument = line.substr(blank + 1);
    // The rest of the line is taken verbatim, even when empty or full of blanks.
    if (word == "type") return {Verb::type, 1, std::string(argument)};
    constexpr uint32_t kMaxTicks = 100000;
    constexpr uint32_t kMaxKey = 65535;
    std::optional<uint32_t> number;
    Verb verb = Verb::unknown;
    if (word == "key") {
        verb = Verb::key, number = parse_count(argument, 0, kMaxKey);
    } else if (word == "tick") {
        verb = Verb::tick, number = parse_count(argument, 1, kMaxTicks);
    } else if (word == "snow") {
        verb = Verb::snow, number = parse_count(argument, 1, kMaxTicks);
    }
    // Any other word, or a number that fails parse_count such as "tick 0" or "key 65536", gives
    // the default unknown line.
    if (!number) return {};
    return {verb, *number, {}};
}

}  // namespace sotsugyo
