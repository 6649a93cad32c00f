// The written form of the score: note names with lengths in sixteenths, and chord symbols.
#pragma once

#include <string_view>
#include <vector>

namespace art::music {

// One token of a melody line: "C5:6" (C above middle C for six sixteenths), "Bb4:1", "r:4" (rest),
// "~:16" (the note before goes on).
struct Written {
    enum class Kind { note, rest, tie };
    Kind kind;
    int key;  // MIDI key number of a note
    int sixteenths;
};

std::vector<Written> parse_melody(std::string_view line);

// "F", "Dm", "C7", "Gm7", "Csus4", "Bbm6/Db", "F/A": a root, the chord's intervals above it, and
// the bass, all as pitch classes (C = 0). Those six kinds of chord are all the score needs.
struct Chord {
    int root;
    std::vector<int> intervals;
    int bass;

    std::vector<int> pitch_classes() const;
};

Chord parse_chord(std::string_view symbol);

}  // namespace art::music
