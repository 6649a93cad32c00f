// Display operations that only keep state and write down events, for the text front end.
#include "text/text_display.h"

#include <utility>

#include "core/game_error.h"
#include "picture/bitmap_file.h"

namespace sotsugyo {

TextDisplay::TextDisplay(std::filesystem::path folder, std::function<bool(const sjis&)> answer)
    : folder_(std::move(folder)), answer_(std::move(answer)) {}

void TextDisplay::load_picture(Control control, const std::filesystem::path& file) {
    load_bitmap(file);  // the window's own rule; only the verdict matters here
    controls_.show_picture(control, file, folder_);
}

void TextDisplay::show_message(const sjis& text) {
    record(Event::Kind::message, to_utf8(text));
}

bool TextDisplay::ask_yes_no(const sjis& text) {
    const bool yes = answer_(text);
    record(Event::Kind::ask, to_utf8(text), yes);
    return yes;
}

void TextDisplay::play_music(const std::string& file_name) {
    record(Event::Kind::music, file_name);
}

void TextDisplay::anime(const char* name) {
    record(Event::Kind::anime, name);
    controls_.end_animation();
}

void TextDisplay::show_error(const sjis& message) {
    record(Event::Kind::error, to_utf8(error_box_text(message)));
}

void TextDisplay::record(Event::Kind kind, std::string text, bool answer) {
    events_.push_back({kind, std::move(text), answer});
}

}  // namespace sotsugyo
