// What each control the game addresses holds, kept as plain values by a display without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/display.h"
#include "core/window_start.h"

namespace sotsugyo {

// Starts as the window is created; the operations take the Display's calls of the same names.
struct Controls {
    sjis moji_l = window_start().moji_l;
    sjis state_l = window_start().state_l;
    int32_t progress = window_start().progress;
    int32_t maximum = window_start().maximum;
    ButtonView next_b = window_start().next_b;
    ButtonView kiritu_b = window_start().kiritu_b;
    ButtonView kougeki_b = window_start().kougeki_b;
    ButtonView magic_b = window_start().magic_b;
    bool hatena_b_enabled = window_start().hatena_b.enabled;
    bool edit_l_visible = window_start().edit_l_visible;
    sjis edit_l_text;
    std::optional<std::string> cg_picture;  // relative to the program folder, "/" separators
    std::optional<std::string> cg2_picture;
    bool cg2_visible = window_start().cg2_visible;
    int cg2_left = 0;
    bool cg3_visible = window_start().cg3_visible;

    void set_caption(Control control, const sjis& text);
    void set_enabled(Control control, bool enabled);
    void set_visible(Control control, bool visible);
    void set_left(Control control, int x);
    void set_progress(int32_t value);
    void set_max(int32_t value);
    // `file` has loaded into `cg` or `cg2`; it is kept relative to the program `folder`.
    void show_picture(Control control, const std::filesystem::path& file,
                      const std::filesystem::path& folder);
    // Every animation ends with the overlay hidden.
    void end_animation() { cg2_visible = false; }
    // Typing into the name box: a character is refused when it has no code page 932 form or
    // would take the text over 12 bytes.
    void type_text(std::string_view utf8);

  private:
    ButtonView* button(Control control);
};

}  // namespace sotsugyo
