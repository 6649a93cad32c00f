// Turns the written score into General MIDI: the piano's tune and its left hand (each on a channel
// of its own, with the pedal), strings, and the choir's line.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/music/score.h"

namespace art::music {

// The bytes of the Standard MIDI File; throws std::invalid_argument for a mistake in the score.
std::vector<uint8_t> arrange(std::span<const Bar> bars);

}  // namespace art::music
