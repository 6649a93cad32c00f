// Reads note names and chord symbols; a typing error in the score stops the build.
#include "art/music/notation.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

namespace art::music {
namespace {

// Every reading error becomes std::invalid_argument with a message of the form "what: text".
[[noreturn]] void bad(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + ": " + std::string(text));
}

// The whole text must be a decimal integer. An empty string, trailing characters or an overflow
// all throw. A leading minus is accepted, so "-1" gives -1.
int number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) bad("not a number", text);
    return value;
}

// "C", "F#", "Bb" at the front of `text`: its pitch class; `text` keeps what follows.
int take_pitch_class(std::string_view& text) {
    // Indexed by the letter minus 'A', giving the pitch classes of A to G.
    static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') bad("no note name", text);
    int pc = kNatural[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == 'b' || text[0] == '#')) {
        pc += text[0] == 'b' ? -1 : 1;
        text.remove_prefix(1);
    }
    // Adding 12 before the modulo folds the range back to 0-11: "Cb" gives -1 and becomes 11, and
    // "B#" gives 12 and becomes 0.
    return (pc + 12) % 12;
}

}  // namespace

// Splits the line on spaces, and each token must be name:length with a positive length. Rests and
// ties store key 0.
std::vector<Written> parse_melody(std::string_view line) {
    std::vector<Written> out;
    while (!line.empty()) {
        // Runs of spaces between tokens are skipped, and a line ending in spaces stops here.
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        std::string_view token = line.substr(0, line.find(' '));
        line.remove_prefix(token.size());
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) bad("no length", token);
        std::string_view name = token.substr(0, colon);
        const int sixteenths = number(token.substr(colon + 1));
        if (sixteenths <= 0) bad("no length", token);
        if (name == "r") {
            out.push_back({Written::Kind::rest, 0, sixteenths});
        } else if (name == "~") {
            out.push_back({Written::Kind::tie, 0, sixteenths});
        } else {
            const int pc = take_pitch_class(name);
            // The key is 12 * (octave + 1) + pitch class, so C4 is 60 and "Bb4" is 12 * 5 + 10 =
            // 70. A name with no octave, such as "C:4", throws in number().
            out.push_back({Written::Kind::note, 12 * (number(name) + 1) + pc, sixteenths});
        }
    }
    return out;
}

// Adds each interval to the root modulo 12, so Bbm6 (root 10; intervals 0, 3, 7, 9) gives 10, 1,
// 5, 7. The bass is not included.
std::vector<int> Chord::pitch_classes() const {
    std::vector<int> out;
    for (const int i : intervals) out.push_back((root + i) % 12);
    return out;
}

// Reads the root, then an optional "/bass" that must be a bare note name, and looks up what
// remains as the quality. "Bbm6/Db" gives root 10, bass 1 and quality "m6"; in "F/A" the quality
// is the empty string, a major triad.
Chord parse_chord(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7}}, {"m6", {0, 3, 7, 9}},
    };

    std::string_view rest = symbol;
    const int root = take_pitch_class(rest);
    int bass = root;
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        std::string_view bass_name = rest.substr(slash + 1);
        bass = take_pitch_class(bass_name);
        if (!bass_name.empty()) bad("bad bass", symbol);
        rest = rest.substr(0, slash);
    }
    const auto quality = kQualities.find(rest);
    // Any quality missing from the table, such as "maj7", throws.
    if (quality == kQualities.end()) bad("unknown chord", symbol);
    return {root, quality->second, bass};
}

}  // namespace art::music
