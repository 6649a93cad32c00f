// A small Standard MIDI File reader: events with absolute ticks and a tempo map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sotsugyo::ui {

struct MidiEvent {
    uint32_t tick;
    uint8_t status;  // 0xFF for a meta event, 0xF0/0xF7 for system exclusive
    uint8_t meta_type;
    std::vector<uint8_t> data;

    uint8_t kind() const { return status & 0xF0; }
    uint8_t channel() const { return status & 0x0F; }
    bool is_note_on() const { return kind() == 0x90 && data[1] > 0; }
    bool is_note_off() const { return kind() == 0x80 || (kind() == 0x90 && data[1] == 0); }
    bool is_control(uint8_t controller) const { return kind() == 0xB0 && data[0] == controller; }
};

struct MidiSong {
    uint16_t format;
    uint16_t division;  // ticks per quarter note
    std::vector<std::vector<MidiEvent>> tracks;

    // Seconds from the start to `tick`, through every tempo change of every track.
    double seconds_at(uint32_t tick) const;
    // The last end-of-track.
    uint32_t end_tick() const;
    // Beats per minute set at each tempo change, in time order.
    std::vector<double> tempi() const;
};

// Throws std::runtime_error naming the first thing that is not as the format says.
MidiSong read_midi(const std::string& bytes);

}  // namespace sotsugyo::ui
