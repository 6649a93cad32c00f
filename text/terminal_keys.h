// The keys of terminal mode: a line holding just the key presses what it names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "text/command_line.h"

namespace sotsugyo {

struct TerminalKey {
    std::string_view key;
    CommandLine::Verb verb;
    std::string_view label;  // UTF-8; a button of the window shows its live caption instead
    bool menu;               // always there, unlike a button that must be enabled
};

inline constexpr std::array kTerminalKeys{
    TerminalKey{"n", CommandLine::Verb::next, "すすむ", false},
    TerminalKey{"a", CommandLine::Verb::attack, "攻撃", false},
    TerminalKey{"m", CommandLine::Verb::magic, "まほう", false},
    TerminalKey{"s", CommandLine::Verb::stand, "起立", false},
    TerminalKey{"c", CommandLine::Verb::certificate, "？？？？", false},
    TerminalKey{"b", CommandLine::Verb::about, "ＡＢＯＵＴ", true},
    TerminalKey{"r", CommandLine::Verb::level_reset, "ｌｖの初期化", true},
    TerminalKey{"0", CommandLine::Verb::full_reset, "初期", true},
    TerminalKey{"q", CommandLine::Verb::close, "終わる", true},
};

// The command of a key line; an empty line is n, the key pressed most.
inline std::optional<CommandLine::Verb> terminal_key_verb(std::string_view line) {
    if (line.empty()) return CommandLine::Verb::next;
    for (const TerminalKey& k : kTerminalKeys)
        if (k.key == line) return k.verb;
    return std::nullopt;
}

}  // namespace sotsugyo
