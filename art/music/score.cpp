// "Hanamuke" (a parting gift), an original tune for this game in F major, 4/4 at 76 beats a minute:
// two bars of piano, a tune of two phrases, a middle part that climbs, the tune again rising to its
// peak, and a slowing close on a long-held F major chord.
#include "score.h"

namespace art::music {
namespace {

// clang-format off
constexpr Bar kScore[] = {
    // chords          melody                               level  tempo     voices
    // Introduction: the piano alone.
    {"F",             "r:8",                                  46, 76, 76, "p"},
    {"Gm7 C7",        "r:8",                                  50, 76, 76, "p"},
    // The tune: a question that ends on C, its answer that comes home to F.
    {"F",             "C5:3 A4:1 F4:2 A4:2",                  58, 76, 76, "p"},
    {"Bb",            "Bb4:3 D5:1 C5:2 Bb4:2",                62, 76, 76, "p"},
    {"F/A Dm",        "A4:2 C5:2 F5:3 E5:1",                  66, 76, 76, "p"},
    {"Gm7 C7",        "D5:4 C5:3 r:1",                        60, 76, 76, "p"},
    {"F",             "C5:3 A4:1 F4:2 A4:2",                  60, 76, 76, "ps"},
    {"Bb",            "Bb4:3 D5:1 F5:2 D5:2",                 64, 76, 76, "ps"},
    {"F/C C7",        "C5:2 A4:2 G4:3 E4:1",                  66, 76, 76, "ps"},
    {"F",             "F4:6 r:2",                             56, 76, 76, "ps"},
    // The middle: from D minor upwards, and a breath before the tune returns.
    {"Dm",            "D5:3 E5:1 F5:2 D5:2",                  64, 76, 76, "ps"},
    {"Bb",            "F5:3 E5:1 D5:2 Bb4:2",                 70, 76, 76, "ps"},
    {"F",             "C5:3 D5:1 C5:2 A4:2",                  72, 76, 76, "ps"},
    {"C C7",          "G4:3 A4:1 G4:2 Bb4:2",                 66, 76, 76, "ps"},
    {"Dm",            "A4:2 D5:2 A5:3 G5:1",                  72, 76, 76, "ps"},
    {"Bb",            "F5:4 D5:2 F5:2",                       78, 76, 76, "ps"},
    {"Gm7 C",         "G5:3 F5:1 E5:2 D5:2",                  82, 76, 76, "ps"},
    {"Csus4 C7",      "C5:6 r:2",                             70, 76, 70, "ps"},
    // The tune again, with the choir, climbing to B flat before it comes home.
    {"F",             "C5:3 A4:1 F4:2 A4:2",                  66, 76, 76, "psc"},
    {"Bb",            "Bb4:3 D5:1 C5:2 Bb4:2",                70, 76, 76, "psc"},
    {"F/A Dm",        "A4:2 C5:2 F5:3 E5:1",                  74, 76, 76, "psc"},
    {"Gm7 C7",        "D5:4 C5:3 r:1",                        68, 76, 76, "psc"},
    {"F",             "C5:3 A4:1 C5:2 F5:2",                  74, 76, 76, "psc"},
    {"Bb",            "D5:2 F5:2 Bb5:3 A5:1",                 86, 76, 76, "psc"},
    {"Gm7 C7",        "G5:3 F5:1 D5:2 E5:2",                  84, 76, 76, "psc"},
    {"F",             "F5:6 r:2",                             72, 76, 74, "psc"},
    // The close: B flat minor's shadow, slowing down, and the last chord held.
    {"Bb",            "D5:3 C5:1 Bb4:2 A4:2",                 62, 74, 70, "psc"},
    {"Bbm6/Db",       "Db5:4 C5:4",                           58, 70, 65, "psc"},
    {"F/C C7",        "A4:4 G4:4",                            54, 65, 58, "psc"},
    {"F",             "F4:8",                                 50, 56, 54, "psc"},
    {"=",             "~:8",                                  44, 54, 52, "psc"},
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
