// Writes events as a Standard MIDI File: big-endian chunks, delta times as variable-length numbers.
#include "art/music/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art::midi {
namespace {

// Writes the low 16 bits, high byte first (0x1234 gives 0x12 0x34); any higher bits are dropped.
void put_u16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    put_u16(out, v >> 16);
    put_u16(out, v & 0xFFFF);
}

// Splits the value into 7-bit groups and writes the most significant first, setting 0x80 on every
// byte but the last: 200 gives groups 0x48, 0x01 and is written 0x81 0x48. The do-while writes
// zero as a single 0x00, and five groups cover all 32 bits.
void put_variable(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    while (n > 1) out.push_back(static_cast<uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

// Throws std::out_of_range for anything outside 0-127, so a data byte never has its top bit set.
uint8_t data_byte(int v) {
    if (v < 0 || v > 127) throw std::out_of_range("MIDI data byte out of range");
    return static_cast<uint8_t>(v);
}

// The message kind sits in the high nibble and the channel (0-15) in the low one: 0x90 on channel
// 2 gives 0x92.
uint8_t status(uint8_t kind, uint8_t channel) {
    if (channel > 15) throw std::out_of_range("MIDI channel out of range");
    return static_cast<uint8_t>(kind | channel);
}

}  // namespace

// Every track opens with a track-name meta event at tick 0: FF 03, the name's length as a
// variable-length number, then its bytes.
Track::Track(const std::string& name) {
    std::vector<uint8_t> bytes = {0xFF, 0x03};
    put_variable(bytes, static_cast<uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    add(0, Kind::meta, std::move(bytes));
}

// Adds a note-on and its note-off at start + length, with release velocity 64. A zero velocity is
// refused because MIDI would read such a note-on as a note-off.
void Track::note(uint8_t channel, uint32_t start, uint32_t length, uint8_t key, uint8_t velocity) {
    if (length == 0 || velocity == 0)
        throw std::invalid_argument("a note needs length and velocity");
    add(start, Kind::note_on, {status(0x90, channel), data_byte(key), data_byte(velocity)});
    add(start + length, Kind::note_off, {status(0x80, channel), data_byte(key), 64});
}

void Track::control(uint8_t channel, uint32_t tick, uint8_t controller, uint8_t value) {
    add(tick, Kind::control, {status(0xB0, channel), data_byte(controller), data_byte(value)});
}

void Track::program(uint8_t channel, uint32_t tick, uint8_t program) {
    add(tick, Kind::program, {status(0xC0, channel), data_byte(program)});
}

// Stores microseconds per quarter note in three bytes: at 76 beats a minute, 60000000 / 76 rounds
// to 789474, which is written 0x0C 0x0B 0xE2.
void Track::tempo(uint32_t tick, double beats_per_minute) {
    const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / beats_per_minute));
    add(tick, Kind::meta,
        {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
         static_cast<uint8_t>(micros)});
}

void Track::time_signature(uint32_t tick, uint8_t numerator, uint8_t denominator_power_of_two) {
    // 24 MIDI clocks per metronome click, 8 thirty-second notes per quarter.
    add(tick, Kind::meta, {0xFF, 0x58, 0x04, numerator, denominator_power_of_two, 24, 8});
}

// The count is written as a signed byte, so one flat (-1) becomes 0xFF.
void Track::key_signature(uint32_t tick, int8_t sharps, bool minor) {
    add(tick, Kind::meta,
        {0xFF, 0x59, 0x02, static_cast<uint8_t>(sharps), static_cast<uint8_t>(minor ? 1 : 0)});
}

void Track::end(uint32_t tick) {
    add(tick, Kind::end, {0xFF, 0x2F, 0x00});
}

void Track::add(uint32_t tick, Kind kind, std::vector<uint8_t> bytes) {
    events_.push_back({tick, kind, std::move(bytes)});
}

// Sorts a copy, so the track can still be added to and written again. Because the sort is stable,
// events with the same tick and kind keep the order they were added in.
std::vector<uint8_t> Track::chunk() const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.kind < b.kind;
    });
    // Kind::end sorts last within a tick, so an end at the same tick as the last note-off still
    // comes last. An end placed earlier than any other event makes this throw.
    if (sorted.empty() || sorted.back().kind != Kind::end)
        throw std::logic_error("a track must end after its last event");
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event& e : sorted) {
        // Each delta is the gap since the previous event; the sort keeps it from going negative.
        put_variable(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    std::vector<uint8_t> out = {'M', 'T', 'r', 'k'};
    put_u32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The header is always six bytes: format 1, the track count, then the division. The tracks follow
// in the order given.
std::vector<uint8_t> file(uint16_t division, const std::vector<Track>& tracks) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    put_u32(out, 6);
    put_u16(out, 1);
    put_u16(out, static_cast<uint32_t>(tracks.size()));
    put_u16(out, division);
    for (const Track& track : tracks) {
        const std::vector<uint8_t> chunk = track.chunk();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace art::midi
