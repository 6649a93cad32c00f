// The tune and the choir's line are written out; the piano's left hand and the strings are derived
// from the chord symbols. Each chord is voiced near the one before, so that a note both chords
// share is held on and the others move by the smallest step. Timing and loudness are played a
// little unevenly, as hands and bows do, from fixed seeds: every build writes the same bytes.
#include "art/music/arrangement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "art/music/midi_writer.h"
#include "art/music/notation.h"
#include "art/random.h"

namespace art::music {
namespace {

constexpr uint16_t kQuarter = 480;  // ticks
constexpr uint32_t kSixteenth = kQuarter / 4;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kBar = 4 * kQuarter;
constexpr uint32_t kPedalCatch = kQuarter / 8;  // the pedal goes down just after the new chord
constexpr uint32_t kRollStep = 40;              // the last chord is spread from the bass up
// After the last bar the piano's chord rings on under the pedal while it dies away; the pedal and
// every key are let go only then, and the file ends once their release has faded.
constexpr uint32_t kTail = 4 * kQuarter;
constexpr uint32_t kRelease = kQuarter;
constexpr uint32_t kSlur = 24;  // a moving string or choir note overlaps the next: no gap to hear

// General MIDI programs, counted from 0; channel 10 (percussion) stays unused. The tune has a
// channel of its own, apart from the left hand, so that a key both hands play is never cut short.
struct Instrument {
    uint8_t channel;
    uint8_t program;
    uint8_t volume;
    uint8_t pan;
    uint8_t reverb;
};
constexpr Instrument kTune{0, 0, 127, 64, 40};           // Acoustic Grand Piano, the right hand
constexpr Instrument kStrings{1, 48, 74, 46, 72};        // String Ensemble 1
constexpr Instrument kChoir{2, 52, 92, 82, 80};          // Choir Aahs
constexpr Instrument kAccompaniment{3, 0, 104, 56, 48};  // Acoustic Grand Piano, the left hand

constexpr uint8_t kVolume = 7, kPan = 10, kExpression = 11, kSustain = 64, kReverb = 91,
                  kAllNotesOff = 123;

// How far each player is from the beat, in ticks: the tune leads a little, the bass keeps time.
struct Feel {
    uint64_t seed;
    int lead;    // early on average
    int spread;  // up to this much either side of that
};
constexpr Feel kTuneFeel{0x7475'6E65, 9, 7};
constexpr Feel kBassFeel{0x6261'7373, 0, 6};
constexpr Feel kHandFeel{0x6861'6E64, 0, 12};
constexpr Feel kStringFeel{0x626F'7773, 0, 16};
constexpr Feel kChoirFeel{0x766F'6963, 0, 14};

struct Note {
    uint32_t start;
    uint32_t end;
    int key;
    double loudness;  // the velocity before rounding
};

struct Span {
    Chord chord;
    uint32_t start;
    uint32_t length;
    bool last;  // held on by "=": played as one rolled chord
    std::string_view voices;
    Figure figure;
};

// A velocity or a controller's value: whole, from 1 to 127.
uint8_t seven_bit(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 1L, 127L));
}

bool plays(const Span& span, char voice) {
    return span.voices.find(voice) != std::string_view::npos;
}

// A tick moved by `offset`, never before the start.
uint32_t moved(uint32_t tick, int offset) {
    return static_cast<uint32_t>(std::max<int64_t>(0, int64_t{tick} + offset));
}

int offset(Random& random, const Feel& feel) {
    return random.range(-feel.spread, feel.spread) - feel.lead;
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
                                 length, false, bars[i].voices, bars[i].figure});
        } else {
            throw std::invalid_argument("bad chords: " + std::string(bars[i].chords));
        }
    }
    return spans;
}

int level_at(std::span<const Bar> bars, uint32_t tick) {
    const std::size_t i = std::min<std::size_t>(tick / kBar, bars.size() - 1);
    const std::size_t next = std::min(i + 1, bars.size() - 1);
    const double along = static_cast<double>(tick % kBar) / kBar;
    return static_cast<int>(
        std::lround(bars[i].level + (bars[next].level - bars[i].level) * along));
}

// One written line through every bar, ties joined; loudness is left for the player to give.
std::vector<Note> written_line(std::span<const Bar> bars, std::string_view Bar::*line) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        uint32_t at = static_cast<uint32_t>(i) * kBar;
        for (const Written& w : parse_melody(bars[i].*line)) {
            const uint32_t length = static_cast<uint32_t>(w.sixteenths) * kSixteenth;
            if (w.kind == Written::Kind::note) {
                notes.push_back({at, at + length, w.key, 0});
            } else if (w.kind == Written::Kind::tie) {
                if (notes.empty() || notes.back().end != at)
                    throw std::invalid_argument("a tie follows no note");
                notes.back().end += length;
            }
            at += length;
        }
        const bool empty = (bars[i].*line).empty();
        if (at != static_cast<uint32_t>(i + 1) * kBar && !empty)
            throw std::invalid_argument("a bar of a line is not sixteen sixteenths: " +
                                        std::string(bars[i].*line));
    }
    return notes;
}

// Each note moved off the grid; a note that led straight into the next still does.
void humanise(std::vector<Note>& notes, const Feel& feel) {
    Random random(feel.seed);
    std::vector<Note> played = notes;
    for (Note& n : played) {
        const int by = offset(random, feel);
        n.start = moved(n.start, by);
        n.end = moved(n.end, by);
    }
    for (std::size_t i = 0; i + 1 < notes.size(); ++i)
        if (notes[i].end == notes[i + 1].start) played[i].end = played[i + 1].start;
    notes = std::move(played);
}

// Writes one channel's notes; each ends before the next on its key begins, so that its note-off
// never stops the new one.
void play(midi::Track& track, uint8_t channel, std::vector<Note> notes) {
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    for (std::size_t i = 0; i < notes.size(); ++i) {
        for (std::size_t j = i + 1; j < notes.size(); ++j) {
            if (notes[j].key != notes[i].key) continue;
            notes[i].end = std::min(notes[i].end, notes[j].start);
            break;
        }
        if (notes[i].end > notes[i].start)
            track.note(channel, notes[i].start, notes[i].end - notes[i].start,
                       static_cast<uint8_t>(notes[i].key), seven_bit(notes[i].loudness));
    }
}

bool has(const std::vector<int>& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Where an instrument's voices may sit.
struct Register {
    int bass_low;
    int bass_high;
    int low;  // the upper voices
    int high;
    int centre;
};

// One voiced chord: the bass and the upper voices.
struct Voiced {
    int bass;
    std::vector<int> upper;
};

// A voicing of `chord`. It holds the notes that give the chord its colour (the third, and a
// seventh or sixth), stays open near the bass, where close notes sound muddy, avoids moving in
// octaves or fifths between any two voices or against the written lines (each a key before the
// change and after it, -1 where it rests), and otherwise moves as little as it can from `before`.
// None when nothing fits.
std::optional<Voiced> voicing(const Chord& chord, const Voiced& before,
                              const std::vector<std::pair<int, int>>& lines, Register reg,
                              std::size_t count) {
    const auto pcs = chord.pitch_classes();
    const int third = (chord.root + chord.intervals[1]) % 12;
    const int fifth = (chord.root + chord.intervals[2]) % 12;
    const int colour = chord.intervals.size() > 3 ? (chord.root + chord.intervals[3]) % 12 : third;
    const bool first = before.upper.size() != count;

    std::optional<Voiced> best;
    double best_cost = std::numeric_limits<double>::max();
    for (int bass = reg.bass_low; bass <= reg.bass_high; ++bass) {
        if (bass % 12 != chord.bass) continue;
        std::vector<int> candidates;
        for (int key = std::max(reg.low, bass + 1); key <= reg.high; ++key)
            if (has(pcs, key % 12)) candidates.push_back(key);
        const std::size_t n = candidates.size();
        for (uint32_t mask = 0; mask < (1u << n); ++mask) {
            if (static_cast<std::size_t>(std::popcount(mask)) != count) continue;
            std::vector<int> upper;
            for (std::size_t i = 0; i < n; ++i)
                if (mask & (1u << i)) upper.push_back(candidates[i]);

            bool fits = true;
            int below = bass;
            for (const int key : upper) {
                const int smallest = below < 48 ? 7 : below < 55 ? 3 : 1;
                const int largest = below == bass ? 19 : 12;
                if (key - below < smallest || key - below > largest) fits = false;
                below = key;
            }
            std::vector<int> sounding = {bass % 12};
            for (const int key : upper) sounding.push_back(key % 12);
            const auto times = [&](int pc) {
                return std::count(sounding.begin(), sounding.end(), pc);
            };
            if (!fits || times(third) == 0 || times(colour) == 0) continue;

            double cost = 0;
            if (times(chord.root) == 0) cost += 3;
            if (times(fifth) == 0) cost += 1;
            cost += 4.0 * static_cast<double>(times(third) - 1);
            double mean = 0;
            for (const int key : upper) mean += key;
            mean /= static_cast<double>(count);
            cost += 0.3 * std::abs(mean - reg.centre);
            if (first) {
                for (const int key : upper) cost += 0.5 * std::abs(key - reg.centre);
                cost += 0.5 * std::abs(bass - (reg.bass_low + reg.bass_high) / 2);
            } else {
                cost += 0.5 * std::abs(bass - before.bass);
                for (std::size_t i = 0; i < count; ++i)
                    cost += std::abs(upper[i] - before.upper[i]);
                std::vector<std::pair<int, int>> pairs = {{before.bass, bass}};
                for (std::size_t i = 0; i < count; ++i)
                    pairs.emplace_back(before.upper[i], upper[i]);
                for (const auto& line : lines)
                    if (line.first >= 0 && line.second >= 0) pairs.push_back(line);
                for (std::size_t a = 0; a < pairs.size(); ++a) {
                    for (std::size_t b = a + 1; b < pairs.size(); ++b) {
                        const auto [a0, a1] = pairs[a];
                        const auto [b0, b1] = pairs[b];
                        const int was = std::abs(a0 - b0) % 12, now = std::abs(a1 - b1) % 12;
                        const bool same_way = (a1 - a0) * (b1 - b0) > 0;
                        if (same_way && was == now && (now == 0 || now == 7)) cost += 16;
                    }
                }
            }
            if (cost < best_cost) {
                best_cost = cost;
                best = Voiced{bass, upper};
            }
        }
    }
    return best;
}

// A line's note sounding at `tick`, or -1.
int key_at(const std::vector<Note>& line, uint32_t tick) {
    for (const Note& n : line)
        if (n.start <= tick && tick < n.end) return n.key;
    return -1;
}

// The tune's lowest note within a span, or none.
int lowest_tune(const std::vector<Note>& tune, const Span& span) {
    int lowest = 128;
    for (const Note& n : tune)
        if (n.start < span.start + span.length && n.end > span.start)
            lowest = std::min(lowest, n.key);
    return lowest;
}

// Voices every chord for an instrument, each near the one before and below the tune where it can
// be, apart from the written lines (the tune first).
std::vector<Voiced> voice_all(const std::vector<Span>& spans,
                              const std::vector<std::vector<Note>>& lines, Register reg,
                              std::size_t count) {
    std::vector<Voiced> out;
    Voiced before{0, {}};
    for (const Span& span : spans) {
        std::vector<std::pair<int, int>> moves;
        for (const auto& line : lines)
            moves.emplace_back(span.start == 0 ? -1 : key_at(line, span.start - 1),
                               key_at(line, span.start));
        Register under = reg;
        under.high = std::min(reg.high, lowest_tune(lines.front(), span) - 1);
        // Where no voicing fits below the tune, or in the register at all, a little higher.
        Register higher = reg;
        higher.high += 5;
        std::optional<Voiced> found;
        for (const Register& r : {under, reg, higher})
            if (!found) found = voicing(span.chord, before, moves, r, count);
        if (!found) throw std::invalid_argument("no voicing for a chord");
        out.push_back(*found);
        before = *found;
    }
    return out;
}

void set_up(midi::Track& track, const Instrument& instrument) {
    track.program(instrument.channel, 0, instrument.program);
    track.control(instrument.channel, 0, kVolume, instrument.volume);
    track.control(instrument.channel, 0, kPan, instrument.pan);
    track.control(instrument.channel, 0, kReverb, instrument.reverb);
    track.control(instrument.channel, 0, kExpression, 100);
}

// Every instrument lets go after the tail: the last chord has rung out by then. The piano is faded
// over the tail's last beat first, so that whatever a soundfont leaves of its ring, the dampers
// fall on silence.
void finish(midi::Track& track, const Instrument& instrument, uint32_t end, bool pedalled) {
    if (pedalled) {
        for (uint32_t at = kSixteenth; at <= kQuarter; at += kSixteenth) {
            const double down = 30.0 * at / kQuarter;  // dB
            track.control(instrument.channel, end + kTail - kQuarter + at, kExpression,
                          seven_bit(100 * std::pow(10.0, -down / 40)));
        }
        track.control(instrument.channel, end + kTail, kSustain, 0);
    }
    track.control(instrument.channel, end + kTail, kAllNotesOff, 0);
    track.end(end + kTail + kRelease);
}

// The pedal changed with each chord on both of the piano's channels, held through the tail.
void pedal(midi::Track& track, uint8_t channel, const std::vector<Span>& spans) {
    track.control(channel, 0, kSustain, 0);
    for (const Span& span : spans) {
        track.control(channel, span.start, kSustain, 0);
        track.control(channel, span.start + kPedalCatch, kSustain, 127);
    }
}

// The tune: its shape gives the accents, as a singer's would. Stronger beats, higher and longer
// notes lean in; a little unevenness keeps bar from sounding like bar.
midi::Track tune_track(std::span<const Bar> bars, const std::vector<Span>& spans,
                       std::vector<Note> notes, uint32_t end) {
    Random random(kTuneFeel.seed + 1);  // the accents' own numbers: the timing stays as it is
    for (Note& n : notes) {
        const uint32_t at = n.start % kBar / kSixteenth;
        const double metre = at == 0 ? 4 : at == 8 ? 2 : at % 4 == 0 ? 0 : at % 2 == 0 ? -2 : -4;
        const double held = std::min<uint32_t>(n.end - n.start, kQuarter * 2) / double(kQuarter);
        n.loudness = level_at(bars, n.start) + 12 + metre + (n.key - 72) * 0.5 + 1.5 * held +
                     random.range(-3, 3);
        if (n.end == end) n.end = end + kTail;  // the last note rings with the last chord
    }
    humanise(notes, kTuneFeel);
    midi::Track track("Piano (tune)");
    set_up(track, kTune);
    pedal(track, kTune.channel, spans);
    play(track, kTune.channel, notes);
    finish(track, kTune, end, true);
    return track;
}

// The left hand: a broken chord that flows, or in the middle a bass on the beat answered by the
// chord off it; the last chord rolled from a low octave up and held.
midi::Track accompaniment_track(std::span<const Bar> bars, const std::vector<Span>& spans,
                                const std::vector<std::vector<Note>>& lines, uint32_t end) {
    const std::vector<Voiced> voiced = voice_all(spans, lines, {38, 50, 45, 64, 55}, 3);
    Random bass_random(kBassFeel.seed), hand_random(kHandFeel.seed);
    std::vector<Note> notes;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const Span& span = spans[s];
        const double base = 16 + level_at(bars, span.start) * 0.55;
        std::vector<int> keys = {voiced[s].bass};
        keys.insert(keys.end(), voiced[s].upper.begin(), voiced[s].upper.end());
        const auto add = [&](uint32_t eighth, uint32_t held, int key, double lean) {
            const uint32_t at = span.start + eighth * kEighth;
            const int by =
                eighth == 0 ? offset(bass_random, kBassFeel) : offset(hand_random, kHandFeel);
            notes.push_back({moved(at, by), moved(at + held * kEighth, by), key,
                             base + lean + hand_random.range(-3, 3)});
        };
        if (span.last) {
            keys.insert(keys.begin(), keys.front() - 12);
            for (std::size_t j = 0; j < keys.size(); ++j) {
                const uint32_t at = span.start + static_cast<uint32_t>(j) * kRollStep;
                notes.push_back({at, end + kTail, keys[j],
                                 20 + level_at(bars, span.start) * 0.8 + (j < 2 ? 6 : 0)});
            }
            continue;
        }
        const uint32_t eighths = span.length / kEighth;
        if (span.figure == Figure::flowing) {
            // Up through the chord and back, rising again into the next bar.
            static constexpr int kWave[] = {0, 1, 2, 3, 2, 1, 2, 3};
            static constexpr double kLean[] = {8, -3, 1, -2, 2, -4, 0, -3};
            for (uint32_t j = 0; j < eighths; ++j)
                add(j, j == 0 ? eighths : 1, keys[static_cast<std::size_t>(kWave[j])], kLean[j]);
        } else {
            // Each half bar: the bass, then the chord on the second beat and softer after it.
            for (uint32_t half = 0; half < eighths; half += 4) {
                add(half, 4, keys[0], half == 0 ? 6 : 1);
                for (std::size_t k = 1; k < keys.size(); ++k) {
                    add(half + 2, 1, keys[k], -5);
                    add(half + 3, 1, keys[k], -12);
                }
            }
        }
    }
    midi::Track track("Piano (accompaniment)");
    set_up(track, kAccompaniment);
    pedal(track, kAccompaniment.channel, spans);
    play(track, kAccompaniment.channel, notes);
    finish(track, kAccompaniment, end, true);
    return track;
}

// Expression through the piece: an instrument comes in over a bar from a whisper, follows the
// phrases, and fades out over the last bar to nothing, slowly at first, as a hand on a fader.
void swell(midi::Track& track, const Instrument& instrument, std::span<const Bar> bars,
           uint32_t entry, uint32_t end) {
    const uint32_t fade = end - kBar;
    int said = -1;
    for (uint32_t at = 0; at < end; at += at < fade ? kQuarter : kSixteenth) {
        const double entering = at < entry ? 0.0 : std::min(1.0, double(at - entry) / kBar);
        double value = 50 + (level_at(bars, std::min(at, fade)) + 36 - 50) * entering;
        if (at >= fade) {
            // Expression scales loudness as its square: 60 dB down is a value 1/31 of the start.
            const double along = double(at - fade + kSixteenth) / kBar;
            value *= std::pow(10.0, -60.0 * along * along / 40.0);
        }
        const int expression = std::clamp(static_cast<int>(std::lround(value)), 0, 127);
        if (expression != said)
            track.control(instrument.channel, at, kExpression, static_cast<uint8_t>(expression));
        said = expression;
    }
}

uint32_t entry_of(const std::vector<Span>& spans, char voice) {
    const auto first =
        std::find_if(spans.begin(), spans.end(), [&](const Span& s) { return plays(s, voice); });
    return first == spans.end() ? 0 : first->start;
}

// The strings hold the chords: a note the next chord shares is held on, a note that moves slurs
// into its neighbour. The last chord is bowed afresh, as one with the piano's.
midi::Track strings_track(std::span<const Bar> bars, const std::vector<Span>& spans,
                          const std::vector<std::vector<Note>>& lines, uint32_t end) {
    const std::vector<Voiced> voiced = voice_all(spans, lines, {36, 53, 52, 66, 59}, 3);
    Random random(kStringFeel.seed);
    std::vector<Note> notes;
    std::vector<std::size_t> sounding;  // indices into notes
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const Span& span = spans[s];
        std::vector<int> keys;
        if (plays(span, 's')) {
            keys = {voiced[s].bass};
            keys.insert(keys.end(), voiced[s].upper.begin(), voiced[s].upper.end());
        }
        std::vector<std::size_t> next;
        for (const std::size_t i : sounding) {
            if (has(keys, notes[i].key) && !span.last)
                next.push_back(i);
            else
                notes[i].end = span.start;
        }
        for (const int key : keys) {
            const bool held = std::any_of(next.begin(), next.end(),
                                          [&](std::size_t i) { return notes[i].key == key; });
            if (held) continue;
            next.push_back(notes.size());
            notes.push_back({moved(span.start, offset(random, kStringFeel)),
                             span.start + span.length, key, 64.0 + random.range(-4, 4)});
        }
        sounding = std::move(next);
    }
    for (const std::size_t i : sounding) notes[i].end = end + kTail;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // A moving note slurs over the start of the next, unless it is the instrument's last.
        if (notes[i].end < end) notes[i].end += kSlur;
    }
    midi::Track track("Strings");
    set_up(track, kStrings);
    play(track, kStrings.channel, notes);
    swell(track, kStrings, bars, entry_of(spans, 's'), end);
    finish(track, kStrings, end, false);
    return track;
}

// The choir sings its own line, written in the score, slurred from note to note.
midi::Track choir_track(std::span<const Bar> bars, const std::vector<Span>& spans,
                        std::vector<Note> notes, uint32_t end) {
    Random random(kChoirFeel.seed + 1);
    for (Note& n : notes) {
        n.loudness = 48 + level_at(bars, n.start) * 0.2 + random.range(-3, 3);
        if (n.end == end)
            n.end = end + kTail;
        else if (std::any_of(notes.begin(), notes.end(),
                             [&](const Note& m) { return m.start == n.end; }))
            n.end += kSlur;
    }
    humanise(notes, kChoirFeel);
    midi::Track track("Choir");
    set_up(track, kChoir);
    play(track, kChoir.channel, notes);
    swell(track, kChoir, bars, entry_of(spans, 'c'), end);
    finish(track, kChoir, end, false);
    return track;
}

midi::Track conductor(std::span<const Bar> bars, uint32_t end) {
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
    track.end(end + kTail + kRelease);
    return track;
}

}  // namespace

std::vector<uint8_t> arrange(std::span<const Bar> bars) {
    if (bars.empty()) throw std::invalid_argument("an empty score");
    const std::vector<Span> spans = chord_spans(bars);
    const uint32_t end = static_cast<uint32_t>(bars.size()) * kBar;
    for (const Bar& bar : bars)
        if (bar.choir.empty() != (bar.voices.find('c') == std::string_view::npos))
            throw std::invalid_argument("the choir's line and its bars do not agree");
    const std::vector<std::vector<Note>> lines = {written_line(bars, &Bar::melody),
                                                  written_line(bars, &Bar::choir)};

    return midi::file(kQuarter, {conductor(bars, end), tune_track(bars, spans, lines[0], end),
                                 accompaniment_track(bars, spans, lines, end),
                                 strings_track(bars, spans, lines, end),
                                 choir_track(bars, spans, lines[1], end)});
}

}  // namespace art::music
