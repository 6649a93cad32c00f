// Turns the written score into General MIDI: piano (tune, broken chords, pedal), strings and choir.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "score.h"

namespace art::music {

// The bytes of the Standard MIDI File; throws std::invalid_argument for a mistake in the score.
std::vector<uint8_t> arrange(std::span<const Bar> bars);

}  // namespace art::music
