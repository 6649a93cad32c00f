// The display operations on the window's controls; Qt's setters skip a value the control already
// has.
#include "ui/form1.h"

#include "picture/bitmap_file.h"
#include "ui/message_boxes.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui {

// Only the buttons the game addresses map here; any other control gives null, and set_caption and
// set_enabled then leave it alone.
QPushButton* TForm1::button(Control control) const {
    switch (control) {
        case Control::next_b: return next_b;
        case Control::kiritu_b: return kiritu_b;
        case Control::kougeki_b: return kougeki_b;
        case Control::magic_b: return magic_b;
        case Control::hatena_b: return hatena_b;
        default: return nullptr;
    }
}

// Gives the controls the game may show or hide; any other control gives null, so set_visible
// ignores it.
QWidget* TForm1::shown_or_hidden(Control control) const {
    switch (control) {
        case Control::edit_l: return edit_l;
        case Control::cg2: return cg2;
        case Control::cg3: return cg3;
        default: return nullptr;
    }
}

void TForm1::set_caption(Control control, const sjis& text) {
    // The first call for a control stores its text and goes on to convert it. Later calls compare
    // the stored bytes, stop on a match, and otherwise overwrite them, so only a changed caption
    // is converted and set.
    const auto [last, first_time] = captions_.try_emplace(control, text);
    if (!first_time) {
        if (last->second == text) return;
        last->second = text;
    }
    // Labels take shown_text and buttons take from_sjis. A control that is neither is still
    // recorded in captions_ but changes nothing on screen.
    CaptionLabel* label = control == Control::moji_l    ? moji_l
                          : control == Control::state_l ? state_l
                                                        : nullptr;
    if (label) {
        label->setText(shown_text(text));
    } else if (QPushButton* b = button(control)) {
        b->setText(from_sjis(text));
    }
}

void TForm1::set_enabled(Control control, bool enabled) {
    QPushButton* b = button(control);
    if (!b) return;
    if (!enabled) let_go_of_focus(b);
    b->setEnabled(enabled);
}

void TForm1::set_visible(Control control, bool visible) {
    QWidget* w = shown_or_hidden(control);
    if (!w) return;
    if (!visible) let_go_of_focus(w);
    w->setVisible(visible);
}

void TForm1::set_left(Control control, int x) {
    // Only cg2 moves, and its y is kept.
    if (control == Control::cg2) cg2->move(x, cg2->y());
}

void TForm1::clear_edit_text() {
    edit_l->clear();
}

sjis TForm1::edit_text() {
    return to_sjis_text(edit_l->text());
}

void TForm1::focus_edit() {
    edit_l->setFocus();
}

void TForm1::load_picture(Control control, const std::filesystem::path& file) {
    // Only cg and cg2 take pictures from files; a request for any other control is dropped.
    PictureSlot* slot = control == Control::cg ? cg : control == Control::cg2 ? cg2 : nullptr;
    if (slot) slot->set_image(load_bitmap(file));
}

void TForm1::set_progress(int32_t progress) {
    state_l2->set_progress(progress);
}

void TForm1::set_max(int32_t maximum) {
    state_l2->set_max(maximum);
}

void TForm1::show_message(const sjis& text) {
    show_message_box(this, text);
}

bool TForm1::ask_yes_no(const sjis& text) {
    return ask_yes_no_box(this, text);
}

void TForm1::open_click() {
    sound_.open_click(folder_ / "1.wav");
}
void TForm1::play_click() {
    sound_.play_click();
    // Restarting the single-shot rest timer puts the release of the sound output 2000 ms after the
    // latest click or music.
    sound_rest_->start();
}
void TForm1::play_music(const std::string& file_name) {
    sound_.play_music(folder_ / file_name);
    sound_rest_->start();
}

void TForm1::kiritu_anime() {
    // effects_ is engaged in build_controls, so the animations are called only after the
    // constructor has run past it.
    effects_->command_animation(Sheet::kiritu);
}
void TForm1::kougeki_anime() {
    effects_->command_animation(Sheet::kougeki);
}
void TForm1::magic_anime() {
    effects_->command_animation(Sheet::magic);
}
void TForm1::dipura_anime() {
    effects_->diploma_animation();
}

void TForm1::draw_snow(uint8_t frame) {
    effects_->snow_frame(frame);
}

}  // namespace sotsugyo::ui
