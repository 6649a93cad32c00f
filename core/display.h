// The display-and-media operations: the only way the game reaches a window, a sound or a file of
// pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/sjis.h"

namespace sotsugyo {

// The controls of the main window that the game addresses, by their names.
enum class Control {
    moji_l,     // message label
    state_l,    // status label
    state_l2,   // points gauge
    next_b,     // proceed button
    kiritu_b,   // stand up
    kougeki_b,  // attack
    magic_b,    // magic
    hatena_b,   // certificate
    edit_l,     // name box
    cg,         // background picture
    cg2,        // overlay picture
    cg3,        // snow picture
};

class Display {
  public:
    virtual ~Display() = default;

    // Controls keep what they were last given; setting a value they hold already changes nothing.
    virtual void set_caption(Control control, const sjis& text) = 0;
    virtual void set_enabled(Control control, bool enabled) = 0;
    virtual void set_visible(Control control, bool visible) = 0;
    virtual void set_left(Control control, int x) = 0;

    // The name box.
    virtual void clear_edit_text() = 0;
    virtual sjis edit_text() = 0;
    virtual void focus_edit() = 0;

    // Replaces the picture of `cg` or `cg2` by a bitmap file; throws GameError when it cannot.
    virtual void load_picture(Control control, const std::filesystem::path& file) = 0;

    // The gauge keeps 0 <= progress <= maximum.
    virtual void set_progress(int32_t progress) = 0;
    virtual void set_max(int32_t maximum) = 0;

    // Modal boxes: they return when the player has closed them.
    virtual void show_message(const sjis& text) = 0;
    virtual bool ask_yes_no(const sjis& text) = 0;

    // Sound: never fails towards the game.
    virtual void open_click() = 0;
    virtual void play_click() = 0;
    virtual void play_music(const std::string& file_name) = 0;

    // Animations: each returns when it has finished, with `cg2` hidden.
    virtual void kiritu_anime() = 0;
    virtual void kougeki_anime() = 0;
    virtual void magic_anime() = 0;
    virtual void dipura_anime() = 0;

    // Draws frame 0, 1 or 2 of the snow into `cg3`.
    virtual void draw_snow(uint8_t frame) = 0;
};

}  // namespace sotsugyo
