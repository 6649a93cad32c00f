// The parts are derived from the chord symbols with fixed voicings: the piano's bass below C3, its
// broken chords under the tune, strings and choir held in the middle register beneath both.
#include "arrangement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "midi_writer.h"
#include "notation.h"

namespace art::music {
namespace {

constexpr uint16_t kQuarter = 480;  // ticks
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kBar = 8 * kEighth;
constexpr uint32_t kPedalCatch = kQuarter / 8;  // the pedal goes down just after the new chord
constexpr uint32_t kRollStep = 40;              // the last chord is spread from the bass up
constexpr uint32_t kTail = 2 * kQuarter;        // silence left for the last chord to ring out

// General MIDI programs, counted from 0; channel 10 (percussion) stays unused.
struct Part {
    uint8_t channel;
    uint8_t program;
    uint8_t volume;
    uint8_t pan;
    uint8_t reverb;
    char voice;  // its letter in Bar::voices
};
constexpr Part kPiano{0, 0, 124, 64, 48, 'p'};    // Acoustic Grand Piano
constexpr Part kStrings{1, 48, 92, 48, 72, 's'};  // String Ensemble 1
constexpr Part kChoir{2, 52, 92, 80, 80, 'c'};    // Choir Aahs

constexpr uint8_t kVolume = 7, kPan = 10, kExpression = 11, kSustain = 64, kReverb = 91,
                  kAllNotesOff = 123;

struct Span {
    Chord chord;
    uint32_t start;
    uint32_t length;
    bool last;  // held on by "=": played as one rolled chord
    std::string_view voices;
};

uint8_t velocity(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 1L, 127L));
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        out.push_back(text.substr(0, text.find(' ')));
        text.remove_prefix(out.back().size());
    }
    return out;
}

std::vector<Span> chord_spans(std::span<const Bar> bars) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto symbols = words(bars[i].chords);
        const auto start = static_cast<uint32_t>(i) * kBar;
        if (symbols.size() == 1 && symbols[0] == "=" && !spans.empty()) {
            spans.back().length += kBar;
            spans.back().last = true;
        } else if (symbols.size() == 1 || symbols.size() == 2) {
            const uint32_t length = kBar / static_cast<uint32_t>(symbols.size());
            for (std::size_t j = 0; j < symbols.size(); ++j)
                spans.push_back({parse_chord(symbols[j]), start + static_cast<uint32_t>(j) * length,
                                 length, false, bars[i].voices});
        } else {
            throw std::invalid_argument("bad chords: " + std::string(bars[i].chords));
        }
    }
    return spans;
}

bool in_chord(const Chord& chord, int key) {
    const auto pcs = chord.pitch_classes();
    return std::find(pcs.begin(), pcs.end(), key % 12) != pcs.end();
}

// The bass between A1 and G#2, then the first four chord notes from a fifth above it.
std::vector<int> broken_chord(const Chord& chord) {
    std::vector<int> keys = {33 + (chord.bass - 33 % 12 + 12) % 12};
    for (int key = keys[0] + 7; keys.size() < 5; ++key)
        if (in_chord(chord, key)) keys.push_back(key);
    return keys;
}

// Every chord note from G3 to F#4: three or four notes below the tune.
std::vector<int> held_chord(const Chord& chord) {
    std::vector<int> keys;
    for (int key = 55; key < 67; ++key)
        if (in_chord(chord, key)) keys.push_back(key);
    return keys;
}

int level_at(std::span<const Bar> bars, uint32_t tick) {
    const std::size_t i = std::min<std::size_t>(tick / kBar, bars.size() - 1);
    const std::size_t next = std::min(i + 1, bars.size() - 1);
    const double along = static_cast<double>(tick % kBar) / kBar;
    return static_cast<int>(
        std::lround(bars[i].level + (bars[next].level - bars[i].level) * along));
}

void set_up(midi::Track& track, const Part& part) {
    track.program(part.channel, 0, part.program);
    track.control(part.channel, 0, kVolume, part.volume);
    track.control(part.channel, 0, kPan, part.pan);
    track.control(part.channel, 0, kReverb, part.reverb);
    track.control(part.channel, 0, kExpression, 100);
}

void finish(midi::Track& track, const Part& part, uint32_t end) {
    if (part.channel == kPiano.channel) track.control(part.channel, end, kSustain, 0);
    track.control(part.channel, end, kAllNotesOff, 0);
    track.end(end + kTail);
}

// The tune on the piano: louder on the strong beats and as it climbs.
void tune(midi::Track& track, std::span<const Bar> bars) {
    struct Sounding {
        int key;
        uint32_t start;
        uint32_t length;
        double loudness;
    };
    std::vector<Sounding> notes;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        uint32_t at = static_cast<uint32_t>(i) * kBar;
        for (const Written& w : parse_melody(bars[i].melody)) {
            const uint32_t length = static_cast<uint32_t>(w.eighths) * kEighth;
            const uint32_t in_bar = at % kBar / kEighth;
            if (w.kind == Written::Kind::note) {
                const double accent = in_bar == 0 ? 5 : in_bar == 4 ? 2 : in_bar % 2 ? -4 : 0;
                notes.push_back({w.key, at, length, bars[i].level + accent + (w.key - 72) * 0.4});
            } else if (w.kind == Written::Kind::tie) {
                if (notes.empty() || notes.back().start + notes.back().length != at)
                    throw std::invalid_argument("a tie follows no note");
                notes.back().length += length;
            }
            at += length;
        }
        if (at != static_cast<uint32_t>(i + 1) * kBar)
            throw std::invalid_argument("a bar of the tune is not eight eighths: " +
                                        std::string(bars[i].melody));
    }
    for (const Sounding& n : notes)
        track.note(kPiano.channel, n.start, n.length, static_cast<uint8_t>(n.key),
                   velocity(n.loudness));
}

// A broken chord's swing: the bass leans in, the off-beat eighths fall back.
int lilt(std::size_t eighth) {
    if (eighth == 0) return 8;
    return eighth % 2 == 1 ? -3 : 0;
}

// The piano's left hand, a wave of eighths over a held bass, the pedal changed with each chord.
void left_hand(midi::Track& track, const Span& span, int level) {
    const std::vector<int> keys = broken_chord(span.chord);
    const uint32_t end = span.start + span.length;
    track.control(kPiano.channel, span.start, kSustain, 0);
    track.control(kPiano.channel, span.start + kPedalCatch, kSustain, 127);
    if (span.last) {
        std::vector<int> rolled = {keys[0] - 12};
        rolled.insert(rolled.end(), keys.begin(), keys.end());
        for (std::size_t j = 0; j < rolled.size(); ++j) {
            const uint32_t at = span.start + static_cast<uint32_t>(j) * kRollStep;
            track.note(kPiano.channel, at, end - at, static_cast<uint8_t>(rolled[j]),
                       velocity(16 + level * 0.7 + (j < 2 ? 6 : 0)));
        }
        return;
    }
    static constexpr int kWholeBar[] = {0, 1, 2, 3, 4, 3, 2, 1};
    static constexpr int kHalfBar[] = {0, 1, 2, 3};
    const std::span<const int> pattern =
        span.length == kBar ? std::span<const int>(kWholeBar) : std::span<const int>(kHalfBar);
    for (std::size_t j = 0; j < pattern.size(); ++j) {
        const uint32_t at = span.start + static_cast<uint32_t>(j) * kEighth;
        const uint32_t length = j == 0 ? span.length : kEighth;
        track.note(kPiano.channel, at, length, static_cast<uint8_t>(keys[pattern[j]]),
                   velocity(16 + level * 0.55 + lilt(j)));
    }
}

// A held part: the chords sustained, swelling with the phrases through the expression controller.
midi::Track held_part(const Part& part, const char* name, std::span<const Bar> bars,
                      const std::vector<Span>& spans, uint8_t attack, bool with_bass) {
    midi::Track track(name);
    set_up(track, part);
    for (const Span& span : spans) {
        if (span.voices.find(part.voice) == std::string_view::npos) continue;
        std::vector<int> keys = held_chord(span.chord);
        if (with_bass) keys.insert(keys.begin(), 43 + (span.chord.bass - 43 % 12 + 12) % 12);
        for (const int key : keys)
            track.note(part.channel, span.start, span.length, static_cast<uint8_t>(key), attack);
    }
    const uint32_t end = static_cast<uint32_t>(bars.size()) * kBar;
    const auto first = std::find_if(spans.begin(), spans.end(), [&](const Span& s) {
        return s.voices.find(part.voice) != std::string_view::npos;
    });
    const uint32_t entry = first == spans.end() ? 0 : first->start;
    int said = -1;
    for (uint32_t at = 0; at < end; at += kQuarter) {
        // A part comes in over a bar, from a whisper up to the level of the music.
        const double entering = at < entry ? 0.0 : std::min(1.0, double(at - entry) / kBar);
        const int expression = std::clamp(
            static_cast<int>(std::lround(50 + (level_at(bars, at) + 36 - 50) * entering)), 0, 127);
        if (expression != said)
            track.control(part.channel, at, kExpression, static_cast<uint8_t>(expression));
        said = expression;
    }
    finish(track, part, end);
    return track;
}

midi::Track conductor(std::span<const Bar> bars) {
    midi::Track track{std::string(title())};
    track.time_signature(0, 4, 2);
    track.key_signature(0, static_cast<int8_t>(key_signature_sharps()), false);
    long said = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (int beat = 0; beat < 4; ++beat) {
            const double bpm =
                bars[i].tempo_from + (bars[i].tempo_to - bars[i].tempo_from) * beat / 4.0;
            const long micros = std::lround(60'000'000.0 / bpm);
            if (micros == said) continue;
            track.tempo(static_cast<uint32_t>(i) * kBar + static_cast<uint32_t>(beat) * kQuarter,
                        bpm);
            said = micros;
        }
    }
    track.end(static_cast<uint32_t>(bars.size()) * kBar + kTail);
    return track;
}

}  // namespace

std::vector<uint8_t> arrange(std::span<const Bar> bars) {
    if (bars.empty()) throw std::invalid_argument("an empty score");
    const std::vector<Span> spans = chord_spans(bars);
    const uint32_t end = static_cast<uint32_t>(bars.size()) * kBar;

    midi::Track piano("Piano");
    set_up(piano, kPiano);
    piano.control(kPiano.channel, 0, kSustain, 0);
    tune(piano, bars);
    for (const Span& span : spans) left_hand(piano, span, level_at(bars, span.start));
    finish(piano, kPiano, end);

    return midi::file(kQuarter, {conductor(bars), std::move(piano),
                                 held_part(kStrings, "Strings", bars, spans, 64, true),
                                 held_part(kChoir, "Choir", bars, spans, 56, false)});
}

}  // namespace art::music
