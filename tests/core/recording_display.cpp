// The pictures are judged only as far as the core's tests need: whether decoding accepts a file
// is the picture tests' concern, and the core only passes the display's failure on.
#include "tests/core/recording_display.h"

#include <fstream>
#include <utility>

#include "core/picture_errors.h"

namespace sotsugyo::testing {
namespace {

// A stand-in for the window's rule: a readable regular file whose bytes start as a bitmap's.
void check_picture(const std::filesystem::path& file) {
    std::ifstream in;
    if (std::filesystem::is_regular_file(file)) in.open(file, std::ios::binary);
    if (!in.is_open()) throw picture_cannot_open(file);
    char magic[2] = {};
    if (!in.read(magic, sizeof magic) || magic[0] != 'B' || magic[1] != 'M')
        throw picture_not_a_bitmap();
}

}  // namespace

RecordingDisplay::RecordingDisplay(std::filesystem::path folder,
                                   std::function<bool(const sjis&)> answer)
    : folder_(std::move(folder)), answer_(std::move(answer)) {}

void RecordingDisplay::load_picture(Control control, const std::filesystem::path& file) {
    check_picture(file);
    controls_.show_picture(control, file, folder_);
}

void RecordingDisplay::show_message(const sjis& text) {
    record(Event::Kind::message, to_utf8(text));
}

bool RecordingDisplay::ask_yes_no(const sjis& text) {
    const bool yes = answer_(text);
    record(Event::Kind::ask, to_utf8(text), yes);
    return yes;
}

void RecordingDisplay::play_music(const std::string& file_name) {
    record(Event::Kind::music, file_name);
}

void RecordingDisplay::anime(const char* name) {
    record(Event::Kind::anime, name);
    controls_.end_animation();
}

void RecordingDisplay::record(Event::Kind kind, std::string text, bool answer) {
    events_.push_back({kind, std::move(text), answer});
}

}  // namespace sotsugyo::testing
