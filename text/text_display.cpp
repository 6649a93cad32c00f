// Display operations that only keep state and write down events, for the text front end.
#include "text/text_display.h"

#include <algorithm>
#include <utility>

#include "core/game_error.h"
#include "core/gauge_rule.h"
#include "core/name_box.h"
#include "picture/bitmap_file.h"

namespace sotsugyo {

TextDisplay::TextDisplay(std::filesystem::path folder, std::function<bool(const sjis&)> answer)
    : folder_(std::move(folder)), answer_(std::move(answer)) {}

ButtonView* TextDisplay::button(Control control) {
    switch (control) {
        case Control::next_b: return &controls_.next_b;
        case Control::kiritu_b: return &controls_.kiritu_b;
        case Control::kougeki_b: return &controls_.kougeki_b;
        case Control::magic_b: return &controls_.magic_b;
        default: return nullptr;
    }
}

void TextDisplay::set_caption(Control control, const sjis& text) {
    if (control == Control::moji_l) {
        controls_.moji_l = text;
    } else if (control == Control::state_l) {
        controls_.state_l = text;
    } else if (ButtonView* b = button(control)) {
        b->caption = text;
    }
}

void TextDisplay::set_enabled(Control control, bool enabled) {
    if (control == Control::hatena_b) {
        controls_.hatena_b_enabled = enabled;
    } else if (ButtonView* b = button(control)) {
        b->enabled = enabled;
    }
}

void TextDisplay::set_visible(Control control, bool visible) {
    switch (control) {
        case Control::edit_l: controls_.edit_l_visible = visible; break;
        case Control::cg2: controls_.cg2_visible = visible; break;
        case Control::cg3: controls_.cg3_visible = visible; break;
        default: break;
    }
}

void TextDisplay::set_left(Control control, int x) {
    if (control == Control::cg2) controls_.cg2_left = x;
}

void TextDisplay::load_picture(Control control, const std::filesystem::path& file) {
    load_bitmap(file);  // the window's own rule; only the verdict matters here
    const std::string relative = file.lexically_relative(folder_).generic_string();
    (control == Control::cg ? controls_.cg_picture : controls_.cg2_picture) = relative;
}

void TextDisplay::set_progress(int32_t progress) {
    controls_.progress = held_progress(progress, controls_.maximum);
}

void TextDisplay::set_max(int32_t maximum) {
    controls_.maximum = maximum;
    controls_.progress = held_progress(controls_.progress, maximum);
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
    controls_.cg2_visible = false;
}

void TextDisplay::type_text(std::string_view utf8) {
    controls_.edit_l_text = type_into_name_box(controls_.edit_l_text, utf8);
}

void TextDisplay::show_error(const sjis& message) {
    record(Event::Kind::error, to_utf8(error_box_text(message)));
}

void TextDisplay::record(Event::Kind kind, std::string text, bool answer) {
    events_.push_back({kind, std::move(text), answer});
}

}  // namespace sotsugyo
