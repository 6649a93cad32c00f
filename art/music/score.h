// The music of the valedictory speech as written: one row a bar.
#pragma once

#include <span>
#include <string_view>

namespace art::music {

struct Bar {
    std::string_view
        chords;  // one chord for the bar or one for each half; "=" holds the one before
    std::string_view melody;  // the tune for eight eighths (see notation.h); "r:8" when it rests
    int level;                // how loud the bar is (0-127): phrases rise and fall
    double tempo_from;        // beats per minute at the bar's first beat
    double tempo_to;          // ... and at its end: a ritardando when lower
    std::string_view voices;  // who plays: "p" piano, "s" strings, "c" choir
};

std::string_view title();
int key_signature_sharps();  // negative for flats
std::span<const Bar> score();

}  // namespace art::music
