// The music of the valedictory speech as written: one row a bar.
#pragma once

#include <span>
#include <string_view>

namespace art::music {

// How the piano's left hand plays a bar's chords.
enum class Figure {
    flowing,  // a broken chord rising and falling in eighths over the bass
    pulsing,  // the bass on the beat, the chord answering it off the beat
};

struct Bar {
    std::string_view
        chords;  // one chord for the bar or one for each half; "=" holds the one before
    std::string_view melody;  // the tune in sixteenths (see notation.h); "r:16" when it rests
    std::string_view choir;   // the choir's own line in sixteenths, where voices has "c"
    int level;                // how loud the bar is (0-127): phrases rise and fall
    double tempo_from;        // beats per minute at the bar's first beat
    double tempo_to;          // ... and at its end: a ritardando when lower
    std::string_view voices;  // who plays: "p" piano, "s" strings, "c" choir
    Figure figure;
};

std::string_view title();
int key_signature_sharps();  // negative for flats
std::span<const Bar> score();

}  // namespace art::music
