// A small Standard MIDI File writer: tracks of timed events, written as format 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art::midi {

class Track {
  public:
    explicit Track(const std::string& name);

    void note(uint8_t channel, uint32_t start, uint32_t length, uint8_t key, uint8_t velocity);
    void control(uint8_t channel, uint32_t tick, uint8_t controller, uint8_t value);
    void program(uint8_t channel, uint32_t tick, uint8_t program);
    void tempo(uint32_t tick, double beats_per_minute);
    void time_signature(uint32_t tick, uint8_t numerator, uint8_t denominator_power_of_two);
    void key_signature(uint32_t tick, int8_t sharps, bool minor);
    // The end-of-track event; the track has none until this is called.
    void end(uint32_t tick);

    // The whole "MTrk" chunk: events in time order, at one time in the order of their kinds.
    std::vector<uint8_t> chunk() const;

  private:
    // At one tick: meta events, then note-offs, programs, controllers, and note-ons last, so a
    // pedal lifted at a chord change catches the old notes and not the new ones.
    enum class Kind : uint8_t { meta, note_off, program, control, note_on, end };
    struct Event {
        uint32_t tick;
        Kind kind;
        std::vector<uint8_t> bytes;
    };
    void add(uint32_t tick, Kind kind, std::vector<uint8_t> bytes);

    std::vector<Event> events_;
};

// A format 1 file; `division` is the number of ticks in a quarter note.
std::vector<uint8_t> file(uint16_t division, const std::vector<Track>& tracks);

}  // namespace art::midi
