// The Display's control operations on plain values: the gauge and the name box keep their rules.
#include "core/controls.h"

#include "core/gauge_rule.h"
#include "core/name_box.h"

namespace sotsugyo {

// Maps the four buttons to their views; any other control gives nullptr, which the setters take as
// not a button and ignore.
ButtonView* Controls::button(Control control) {
    switch (control) {
        case Control::next_b: return &next_b;
        case Control::kiritu_b: return &kiritu_b;
        case Control::kougeki_b: return &kougeki_b;
        case Control::magic_b: return &magic_b;
        default: return nullptr;
    }
}

// Captions go to moji_l, state_l or a button; other controls such as state_l2 or cg ignore the
// call.
void Controls::set_caption(Control control, const sjis& text) {
    if (control == Control::moji_l) {
        moji_l = text;
    } else if (control == Control::state_l) {
        state_l = text;
    } else if (ButtonView* b = button(control)) {
        b->caption = text;
    }
}

void Controls::set_enabled(Control control, bool enabled) {
    // hatena_b keeps only an enabled flag, so it is handled before button().
    if (control == Control::hatena_b) {
        hatena_b_enabled = enabled;
    } else if (ButtonView* b = button(control)) {
        b->enabled = enabled;
    }
}

void Controls::set_visible(Control control, bool visible) {
    switch (control) {
        case Control::edit_l: edit_l_visible = visible; break;
        case Control::cg2: cg2_visible = visible; break;
        case Control::cg3: cg3_visible = visible; break;
        default: break;
    }
}

void Controls::set_left(Control control, int x) {
    if (control == Control::cg2) cg2_left = x;
}

void Controls::set_progress(int32_t value) {
    // Both gauge setters pass through held_progress, so lowering the maximum also re-holds the
    // stored progress.
    progress = held_progress(value, maximum);
}

void Controls::set_max(int32_t value) {
    maximum = value;
    progress = held_progress(progress, maximum);
}

void Controls::show_picture(Control control, const std::filesystem::path& file,
                            const std::filesystem::path& folder) {
    // Kept relative with "/" separators, so folder/cg/a.bmp is stored as cg/a.bmp; every control
    // but cg writes cg2_picture.
    const std::string relative = file.lexically_relative(folder).generic_string();
    (control == Control::cg ? cg_picture : cg2_picture) = relative;
}

void Controls::type_text(std::string_view utf8) {
    edit_l_text = type_into_name_box(edit_l_text, utf8);
}

}  // namespace sotsugyo
