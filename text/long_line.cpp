// Only three commands can be that long and still valid: `type` with a long text, and a number
// with many leading zeros. Everything else about a long line is thrown away as it is read.
#include "text/long_line.h"

#include <array>
#include <string_view>

namespace sotsugyo {
namespace {

using Verb = CommandLine::Verb;

// As much of the line's start as cuts no character in two: what an unknown long line shows.
std::string_view shown_start(const std::string& first_piece) {
    return {first_piece.data(), utf8_whole_characters(first_piece)};
}

// Types the text a piece at a time, each cut where no character is split in two, so the name
// box takes the same characters as from the whole line.
bool type_in_pieces(Session& session, LineInput& input, std::string pending) {
    LineRead read = LineRead::long_line;
    for (;;) {
        const std::size_t whole =
            read == LineRead::long_line ? utf8_whole_characters(pending) : pending.size();
        session.perform({Verb::type, 1, pending.substr(0, whole)}, {});
        if (read != LineRead::long_line) return false;
        pending.erase(0, whole);
        std::string piece;
        read = input.read(piece);
        if (read == LineRead::end) read = LineRead::line;  // the input ended the line
        pending += piece;
    }
}

// A number with its leading zeros dropped as they come; what follows them is short in any
// number the commands take, so a longer remainder is refused without being kept.
bool number_in_pieces(Session& session, LineInput& input, std::string_view word,
                      const std::string& first_piece) {
    constexpr std::size_t kLongestValid = 16;
    std::string digits;
    bool zeros = false;
    bool too_long = false;
    std::string piece = first_piece.substr(word.size());
    for (LineRead read = LineRead::long_line; read != LineRead::end;) {
        std::string_view rest = piece;
        if (digits.empty()) {
            const std::size_t first_other = std::min(rest.find_first_not_of('0'), rest.size());
            zeros = zeros || first_other > 0;
            rest.remove_prefix(first_other);
        }
        too_long = too_long || digits.size() + rest.size() > kLongestValid;
        if (!too_long) digits += rest;
        if (read == LineRead::line) break;
        read = input.read(piece);
    }
    // One zero stands for all of them where no digit follows: "0" and "0x" read as they did.
    const bool digit_follows = !digits.empty() && digits.front() >= '0' && digits.front() <= '9';
    const std::string line = std::string(word) + (zeros && !digit_follows ? "0" : "") + digits;
    const CommandLine command = too_long ? CommandLine{} : parse_command(line);
    if (command.verb == Verb::unknown) return session.perform({}, shown_start(first_piece));
    return session.perform(command, line);
}

}  // namespace

bool perform_long_line(Session& session, LineInput& input, const std::string& first_piece) {
    constexpr std::string_view kType = "type ";
    if (first_piece.starts_with(kType))
        return type_in_pieces(session, input, first_piece.substr(kType.size()));
    for (const std::string_view word : std::array<std::string_view, 3>{"key ", "tick ", "snow "})
        if (first_piece.starts_with(word))
            return number_in_pieces(session, input, word, first_piece);
    std::string rest;
    while (input.read(rest) == LineRead::long_line) {
    }
    return session.perform({}, shown_start(first_piece));
}

}  // namespace sotsugyo
