// The two periodic handlers: the rule check every 50 ms and the snow every 300 ms.
#include "game.h"

namespace sotsugyo {

void Game::Timer1Timer() {
    const int32_t limit = state.lv + 100;
    display_.set_progress(state.point);
    display_.set_max(limit);
    if (state.point > limit) state.point = limit;

    sjis status = sj<u8"卒業ポイント\r">() + decimal(state.point);
    if (state.teki_max != 0)
        status += "\r" + sj<u8"敵のHP ">() + decimal(state.teki_hp) + "/" + decimal(state.teki_max);
    display_.set_caption(Control::state_l, status);
    display_.set_caption(Control::magic_b, sj<u8"まほう (lv:">() + decimal(state.lv) + ")");
    display_.set_caption(Control::kiritu_b, sj<u8"起立 (lv:">() + decimal(state.lv / 3 + 1) + ")");

    if (state.teki_hp <= 0) {
        state.teki_hp = 1;
        state.teki_max = 0;
        enable_commands(false);
        display_.set_enabled(Control::next_b, true);
        display_.set_caption(Control::moji_l, sj<u8"敵を倒した！">());
    }
    if (state.point <= 0) {
        display_.set_caption(Control::moji_l,
                             sj<u8"死にました。やり直しだよ、もう死なないでね！">());
        enable_commands(false);
        display_.set_enabled(Control::next_b, true);
        state.scene = 99;
        state.teki_max = 0;
    }
    if (my.clear == 100) display_.set_enabled(Control::hatena_b, true);
}

void Game::Timer2Timer() {
    if (!state.yuki_on) return;
    if (++state.yuki_koma > 2) state.yuki_koma = 0;
    display_.set_visible(Control::cg3, true);
    display_.draw_snow(state.yuki_koma);
}

}  // namespace sotsugyo
