// What the main window shows before the game has done anything: its captions, the first state of
// every control the game addresses, and the program's title. Both front ends build from it.
#pragma once

#include <cstdint>

#include "core/sjis.h"

namespace sotsugyo {

struct ButtonView {
    sjis caption;
    bool enabled = false;
};

struct WindowStart {
    sjis title;           // the program's title: the caption of its message and error boxes
    sjis window_caption;  // the main window's caption
    sjis moji_l;
    sjis state_l;
    int32_t progress;  // the points gauge
    int32_t maximum;
    ButtonView next_b;
    ButtonView kiritu_b;
    ButtonView kougeki_b;
    ButtonView magic_b;
    ButtonView hatena_b;
    // The window's own buttons, named Button1, Button2 and Button4 in the window.
    ButtonView level_reset_b;  // ｌｖの初期化
    ButtonView full_reset_b;   // 初期: the full reset, outside the visible area
    ButtonView about_b;        // ＡＢＯＵＴ
    bool edit_l_visible;
    bool cg2_visible;
    bool cg3_visible;
};

const WindowStart& window_start();

}  // namespace sotsugyo
