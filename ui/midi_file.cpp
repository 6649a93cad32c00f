// Reads only what a Standard MIDI File may hold, checking every length, so a wrong writer fails
// here and a broken file is refused before a synthesizer sees it.
#include "ui/midi_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace sotsugyo::ui {
namespace {

// A read cursor over the slice [begin, end) of a string it only refers to, so the string must
// outlive it; every read checks the slice end and throws instead of reading past it.
class Bytes {
  public:
    Bytes(const std::string& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), at_(begin), end_(end) {}
    bool done() const { return at_ == end_; }
    std::size_t at() const { return at_; }
    uint8_t u8() {
        if (at_ >= end_) throw std::runtime_error("MIDI data ends early");
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    uint8_t peek() const {
        if (at_ >= end_) throw std::runtime_error("MIDI data ends early");
        return static_cast<uint8_t>(bytes_[at_]);
    }
    // Most significant byte first: 00 00 00 06 gives 6.
    uint32_t big_endian(int count) {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i) v = v << 8 | u8();
        return v;
    }
    // Seven bits per byte, with the high bit set while more bytes follow: 0x81 0x00 gives 128. A
    // fifth byte is refused, so the largest value is 0x0FFFFFFF.
    uint32_t variable() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = u8();
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        throw std::runtime_error("a variable-length number longer than four bytes");
    }
    // Reads byte by byte, so a count beyond the slice throws when it reaches the end; also used to
    // skip bytes.
    std::vector<uint8_t> take(uint32_t count) {
        std::vector<uint8_t> out;
        for (uint32_t i = 0; i < count; ++i) out.push_back(u8());
        return out;
    }
    std::string tag() {
        std::string out;
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(u8()));
        return out;
    }

  private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
// messages carry two.
int data_bytes(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

std::vector<MidiEvent> read_track(Bytes& in) {
    std::vector<MidiEvent> events;
    // Delta times add up into absolute ticks.
    uint32_t tick = 0;
    uint8_t running = 0;
    while (!in.done()) {
        tick += in.variable();
        MidiEvent e{tick, 0, 0, {}};
        // A byte with the high bit set is a new status; otherwise it is the first data byte under
        // the running status.
        if (in.peek() & 0x80)
            e.status = in.u8();
        else if (running)
            e.status = running;
        else
            throw std::runtime_error("running status with no status before it");
        // Meta and system exclusive events carry their own length and leave the running status as
        // it was.
        if (e.status == 0xFF) {
            e.meta_type = in.u8();
            e.data = in.take(in.variable());
        } else if (e.status == 0xF0 || e.status == 0xF7) {
            e.data = in.take(in.variable());
        } else {
            running = e.status;
            e.data = in.take(static_cast<uint32_t>(data_bytes(e.status)));
            for (const uint8_t d : e.data)
                if (d & 0x80) throw std::runtime_error("a data byte above 127");
        }
        events.push_back(std::move(e));
        // End of track must be the last thing in the track's slice.
        if (events.back().status == 0xFF && events.back().meta_type == 0x2F) {
            if (!in.done()) throw std::runtime_error("events after the end of a track");
            return events;
        }
    }
    throw std::runtime_error("a track without its end");
}

}  // namespace

MidiSong read_midi(const std::string& bytes) {
    Bytes in(bytes, 0, bytes.size());
    // The header chunk's length must be exactly 6.
    if (in.tag() != "MThd" || in.big_endian(4) != 6) throw std::runtime_error("no MIDI header");
    MidiSong song{};
    song.format = static_cast<uint16_t>(in.big_endian(2));
    const uint32_t count = in.big_endian(2);
    song.division = static_cast<uint16_t>(in.big_endian(2));
    // A set high bit in the division means SMPTE timing, which is refused; zero is refused because
    // seconds_at divides by it.
    if (song.format > 2 || song.division == 0 || song.division & 0x8000)
        throw std::runtime_error("an unknown MIDI format or time division");
    for (uint32_t i = 0; i < count; ++i) {
        if (in.tag() != "MTrk") throw std::runtime_error("a chunk that is no track");
        const uint32_t length = in.big_endian(4);
        // The length is checked against the file before the track gets its own bounded reader.
        if (in.at() + length > bytes.size()) throw std::runtime_error("a track runs past the file");
        Bytes track(bytes, in.at(), in.at() + length);
        song.tracks.push_back(read_track(track));
        // The track was read by its own reader; this moves the outer cursor past the same bytes.
        in.take(length);
    }
    if (!in.done()) throw std::runtime_error("bytes after the last track");
    return song;
}

double MidiSong::seconds_at(uint32_t tick) const {
    // Starts at the default of 500000 microseconds per quarter, which is 120 beats per minute.
    // Assigning by tick means a later tempo at the same tick, in track order, replaces an earlier
    // one.
    std::map<uint32_t, uint32_t> changes = {{0, 500000}};  // microseconds per quarter
    for (const auto& track : tracks)
        for (const MidiEvent& e : track)
            if (e.status == 0xFF && e.meta_type == 0x51)
                changes[e.tick] = uint32_t{e.data[0]} << 16 | uint32_t{e.data[1]} << 8 | e.data[2];
    double seconds = 0;
    for (auto it = changes.begin(); it != changes.end() && it->first < tick; ++it) {
        const auto next = std::next(it);
        const uint32_t until = next == changes.end() ? tick : std::min(tick, next->first);
        // With division 480 and no tempo change, tick 960 gives 960 × 500000 / 1e6 / 480 = 1.0
        // second.
        seconds += double(until - it->first) * it->second / 1e6 / division;
    }
    return seconds;
}

uint32_t MidiSong::end_tick() const {
    uint32_t end = 0;
    // Every track read_midi returns ends with its end-of-track event, so back() is that event; a
    // song with no tracks gives 0.
    for (const auto& track : tracks) end = std::max(end, track.back().tick);
    return end;
}

std::vector<double> MidiSong::tempi() const {
    std::vector<std::pair<uint32_t, double>> found;
    for (const auto& track : tracks)
        for (const MidiEvent& e : track)
            if (e.status == 0xFF && e.meta_type == 0x51)
                found.emplace_back(e.tick, 60e6 / (e.data[0] << 16 | e.data[1] << 8 | e.data[2]));
    // The stable sort keeps track order among changes at the same tick.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<double> out;
    for (const auto& [tick, bpm] : found) out.push_back(bpm);
    return out;
}

}  // namespace sotsugyo::ui
