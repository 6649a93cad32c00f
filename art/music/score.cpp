// "Hanamuke" (a parting gift), an original tune for this game in F major, 4/4 at 76 beats a minute:
// two bars of piano, a tune of two phrases, a middle part that climbs over a pulsing left hand, the
// tune again with the choir singing a line of its own, and a slowing close on a long-held F major
// chord.
#include "art/music/score.h"

namespace art::music {
namespace {

constexpr Figure kFlow = Figure::flowing;
constexpr Figure kPulse = Figure::pulsing;

// clang-format off
constexpr Bar kScore[] = {
    // chords     melody                             choir                  level  tempo   voices figure
    // Introduction: the piano alone.
    {"F",         "r:16",                            "",                      46, 76, 76, "p",   kFlow},
    {"Gm7 C7",    "r:16",                            "",                      50, 76, 76, "p",   kFlow},
    // The tune: a question that ends on C, its answer that comes home to F. The bass steps up to D
    // under the tune's B flat, so that the two do not fall to A together.
    {"F",         "C5:6 A4:2 F4:4 A4:4",             "",                      58, 76, 76, "p",   kFlow},
    {"Bb Bb/D",   "Bb4:4 D5:4 C5:6 Bb4:2",           "",                      62, 76, 76, "p",   kFlow},
    {"F/A Dm",    "A4:3 Bb4:1 C5:4 F5:6 E5:2",       "",                      66, 76, 76, "p",   kFlow},
    {"Gm7 C7",    "D5:6 Bb4:2 C5:4 r:4",             "",                      60, 76, 76, "p",   kFlow},
    {"F",         "C5:6 A4:2 F4:2 G4:2 A4:4",        "",                      60, 76, 76, "ps",  kFlow},
    {"Bb",        "Bb4:2 C5:2 D5:4 F5:6 D5:2",       "",                      64, 76, 76, "ps",  kFlow},
    {"F/C C7",    "C5:4 A4:4 G4:6 E4:2",             "",                      66, 76, 76, "ps",  kFlow},
    {"F",         "F4:12 A4:2 C5:2",                 "",                      56, 76, 76, "ps",  kFlow},
    // The middle: from D minor upwards, and a breath before the tune returns.
    {"Dm",        "D5:4 E5:2 F5:6 D5:4",             "",                      64, 76, 76, "ps",  kPulse},
    {"Bb",        "F5:6 E5:1 D5:1 C5:4 Bb4:4",       "",                      70, 76, 76, "ps",  kPulse},
    {"F",         "C5:4 D5:4 C5:2 A4:6",             "",                      72, 76, 76, "ps",  kPulse},
    {"C C7",      "G4:8 A4:2 G4:2 Bb4:4",            "",                      66, 76, 76, "ps",  kPulse},
    {"Dm",        "A4:2 D5:2 F5:2 A5:8 G5:2",        "",                      72, 76, 76, "ps",  kPulse},
    {"Bb",        "F5:4 D5:4 Bb4:3 C5:1 D5:4",       "",                      78, 76, 76, "ps",  kPulse},
    {"Gm7 C",     "G5:6 F5:2 E5:6 D5:2",             "",                      82, 76, 76, "ps",  kPulse},
    {"Csus4 C7",  "C5:8 r:4 A4:2 Bb4:2",             "",                      70, 76, 70, "ps",  kPulse},
    // The tune again, climbing to B flat before it comes home; the choir rises under it to D.
    {"F",         "C5:6 A4:2 F4:4 A4:4",             "A3:8 C4:8",             66, 76, 76, "psc", kFlow},
    {"Bb Bb/D",   "Bb4:4 D5:4 C5:6 Bb4:2",           "D4:8 F4:8",             70, 76, 76, "psc", kFlow},
    {"F/A Dm",    "A4:3 Bb4:1 C5:4 F5:6 E5:2",       "~:8 D4:8",              74, 76, 76, "psc", kFlow},
    {"Gm7 C7",    "D5:6 Bb4:2 C5:4 r:4",             "Bb3:8 C4:4 E4:4",       68, 76, 76, "psc", kFlow},
    {"F",         "C5:4 A4:2 C5:2 F5:6 E5:2",        "F4:8 A4:8",             74, 76, 76, "psc", kFlow},
    {"Bb",        "D5:2 F5:2 Bb5:8 A5:4",            "Bb4:12 C5:4",           86, 76, 76, "psc", kFlow},
    {"Gm7 C7",    "G5:4 F5:4 D5:2 E5:6",             "D5:8 C5:4 Bb4:4",       84, 76, 76, "psc", kFlow},
    {"F",         "F5:12 r:4",                       "A4:16",                 72, 76, 74, "psc", kFlow},
    // The close: B flat minor's shadow, slowing down, and the last chord held.
    {"Bb",        "D5:6 C5:2 Bb4:4 C5:4",            "Bb4:8 F4:8",            62, 74, 70, "psc", kFlow},
    {"Bbm6/Db",   "Db5:8 C5:8",                      "~:8 G4:8",              58, 70, 65, "psc", kFlow},
    {"F/C C7",    "A4:8 G4:8",                       "F4:8 E4:8",             54, 65, 58, "psc", kFlow},
    {"F",         "F4:16",                           "F4:16",                 50, 56, 54, "psc", kFlow},
    {"=",         "~:16",                            "~:16",                  44, 54, 52, "psc", kFlow},
};
// clang-format on

}  // namespace

std::string_view title() {
    return "Hanamuke (a parting gift)";
}

int key_signature_sharps() {
    return -1;
}

std::span<const Bar> score() {
    return kScore;
}

}  // namespace art::music
