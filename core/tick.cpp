// The two periodic handlers: the rule check every 50 ms and the snow every 300 ms.
#include "core/game.h"
#include "core/scenes.h"

namespace sotsugyo {

void Game::status_tick() {
    // lv is a byte, so the cap runs from 100 at lv 0 up to 355 at lv 255.
    const int32_t limit = state_.lv + 100;
    display_.set_progress(state_.point);
    display_.set_max(limit);
    if (state_.point > limit) state_.point = limit;

    sjis status = sj<u8"卒業ポイント\r">() + decimal(state_.point);
    if (state_.teki_max != 0)
        status +=
            sj<u8"\r敵のHP ">() + decimal(state_.teki_hp) + sj<u8"/">() + decimal(state_.teki_max);
    display_.set_caption(Control::state_l, status);
    display_.set_caption(Control::magic_b,
                         sj<u8"まほう (lv:">() + decimal(state_.lv) + sj<u8")">());
    // The kiritu level uses integer division: lv 7 shows 7 / 3 + 1 = 3.
    display_.set_caption(Control::kiritu_b,
                         sj<u8"起立 (lv:">() + decimal(state_.lv / 3 + 1) + sj<u8")">());

    // Setting teki_hp to 1 and teki_max to 0 drops the enemy line from later status text and keeps
    // this branch from firing again until a new battle sets teki_hp.
    if (state_.teki_hp <= 0) {
        state_.teki_hp = 1;
        state_.teki_max = 0;
        enable_commands(false);
        display_.set_enabled(Control::next_b, true);
        display_.set_caption(Control::moji_l, sj<u8"敵を倒した！">());
    }
    // Checked after the win, so a tick where both hold ends with the death message and
    // kDeathScene.
    if (state_.point <= 0) {
        display_.set_caption(Control::moji_l,
                             sj<u8"死にました。やり直しだよ、もう死なないでね！">());
        enable_commands(false);
        display_.set_enabled(Control::next_b, true);
        state_.scene = kDeathScene;
        state_.teki_max = 0;
    }
    if (saved_.clear == 100) display_.set_enabled(Control::hatena_b, true);
}

void Game::snow_tick() {
    if (!state_.yuki_on) return;
    // The frame cycles 0, 1, 2, 0: reaching 3 wraps to 0, so draw_snow only ever gets frames 0 to
    // 2.
    if (++state_.yuki_koma > 2) state_.yuki_koma = 0;
    display_.set_visible(Control::cg3, true);
    display_.draw_snow(state_.yuki_koma);
}

}  // namespace sotsugyo
