// The three battle commands: scolding when everybody should stand, a battle turn in a battle.
#include <array>

#include "core/game.h"
#include "core/scenes.h"
#include "core/wrapping.h"

namespace sotsugyo {
namespace {

// The words the memory magic names, by level.
const sjis& omoide(int32_t lv) {
    static const std::array<const sjis*, 16> words = {
        &sj<u8"入学">(),     &sj<u8"ﾗｲﾊﾞﾙ">(),  &sj<u8"悲しい">(), &sj<u8"恋">(),
        &sj<u8"懐かしい">(), &sj<u8"教室">(),   &sj<u8"あの人">(), &sj<u8"筆箱">(),
        &sj<u8"廊下">(),     &sj<u8"放課後">(), &sj<u8"階段">(),   &sj<u8"夏">(),
        &sj<u8"お弁当">(),   &sj<u8"ひとり">(), &sj<u8"あの日">(), &sj<u8"あの頃">(),
    };
    // Expects lv >= 2, as only cast_magic's third outcome calls it: lv 2 gives 入学, lv 16 gives
    // あの日, and every level from 17 up gives あの頃.
    return *words[lv >= 17 ? 15 : lv - 2];
}

// The two counter-attack texts differ only in a half-width or full-width exclamation mark; each
// caller picks the one its message uses.
sjis counter_attack(int32_t c) {
    return decimal(c) + sj<u8"の反撃を受けた!">();
}
sjis counter_attack_fullwidth(int32_t c) {
    return decimal(c) + sj<u8"の反撃を受けた！">();
}
sjis damage_dealt(int32_t d) {
    return decimal(d) + sj<u8"のダﾒｰジを与えた!">();
}

}  // namespace

// The click and the attack animation play in every scene; in a scene of neither kind the caption
// is set to an empty message.
void Game::attack() {
    display_.play_click();
    display_.kougeki_anime();
    sjis message;
    switch (kind_of(state_.scene)) {
        case SceneKind::stand_up:
            message = scold(sj<u8"先生「こらっ、あばれちゃダメだぞ!!」">());
            break;
        case SceneKind::battle: {
            const int32_t lv = state_.lv;
            // A critical is the one value 9 of random_(10) and deals lv + 10, 14 at level 4;
            // otherwise 3 plus random_(2) plus lv/2, 5 or 6 at level 4.
            const bool critical = random_(10) == 9;
            const int32_t d = critical ? lv + 10 : random_(2) + 3 + lv / 2;
            // The draws keep their order (critical roll, damage, counter), so each seeded sequence
            // of random_ gives the same battle.
            const int32_t c = take_counter_attack();
            state_.teki_hp = wrapping_add(state_.teki_hp, -d);
            // ｸﾘﾃｨｶﾙ! prefixes only a critical; \r joins the damage line and the counter line.
            message = (critical ? sj<u8"ｸﾘﾃｨｶﾙ!">() : sjis()) + damage_dealt(d) + sj<u8"\r">() +
                      counter_attack(c);
            break;
        }
        case SceneKind::other: break;
    }
    display_.set_caption(Control::moji_l, message);
}

void Game::cast_magic() {
    display_.play_click();
    display_.magic_anime();
    sjis message;
    switch (kind_of(state_.scene)) {
        case SceneKind::stand_up: message = scold(sj<u8"先生「静かにしなさい！」">()); break;
        case SceneKind::battle: {
            const int32_t lv = state_.lv;
            // Below level 2 only plain magic or a failed chant can come up; from level 2 the
            // memory magic is a third outcome.
            switch (random_(lv >= 2 ? 3 : 2)) {
                case 0: {
                    // Plain magic deals 2 plus random_(2) plus lv/2, 2 or 3 at level 1, and still
                    // takes the counter-attack.
                    const int32_t d = random_(2) + 2 + lv / 2;
                    const int32_t c = take_counter_attack();
                    state_.teki_hp = wrapping_add(state_.teki_hp, -d);
                    message =
                        sj<u8"通常魔法で">() + damage_dealt(d) + sj<u8"\r">() + counter_attack(c);
                    break;
                }
                case 1: {
                    // A failed chant does no damage but costs the counter-attack.
                    const int32_t c = take_counter_attack();
                    message = sj<u8"魔法の詠唱に失敗した!\r">() + counter_attack_fullwidth(c);
                    break;
                }
                default: {
                    // Memory magic takes no counter-attack and deals lv + 7, 12 at level 5.
                    const int32_t d = lv + 7;
                    state_.teki_hp = wrapping_add(state_.teki_hp, -d);
                    message = sj<u8"【">() + omoide(lv) + sj<u8"】の思い出魔法を唱えた!">() +
                              damage_dealt(d);
                    break;
                }
            }
            break;
        }
        case SceneKind::other: break;
    }
    display_.set_caption(Control::moji_l, message);
}

void Game::stand_up() {
    display_.play_click();
    display_.kiritu_anime();
    sjis message;
    const SceneKind kind = kind_of(state_.scene);
    switch (kind) {
        case SceneKind::stand_up:
            // In a stand-up scene standing earns a fixed 5 points, and the turn ends below.
            state_.point = wrapping_add(state_.point, 5);
            message = decimal(5) + sj<u8"ポイント獲得！">();
            break;
        case SceneKind::battle: {
            const int32_t lv = state_.lv;
            // r has lv/3 + 1 values: levels 0 to 2 always give 0, so nothing happens; level 3 adds
            // the recovery; draining needs level 6 or more.
            const int32_t r = random_(lv / 3 + 1);
            if (r == 0) {
                const int32_t c = take_counter_attack();
                message = sj<u8"何もおきなかった\r">() + counter_attack_fullwidth(c);
            } else if (r == 1) {
                const int32_t h = random_(10) + 7;
                state_.point = wrapping_add(state_.point, h);
                message = sj<u8"【起立の姿勢】を使った!\r">() + decimal(h) + sj<u8"回復した！">();
            } else {
                // Every draw from 2 up drains, also the ones past 18 that high levels reach.
                const int32_t e = random_(3) + lv;
                // The drain e is lv plus random_(3), 8 to 10 at level 8, added to point and taken
                // from teki_hp.
                const int32_t c = take_counter_attack();
                state_.point = wrapping_add(state_.point, e);
                state_.teki_hp = wrapping_add(state_.teki_hp, -e);
                message = decimal(e) + sj<u8"のダﾒｰジを吸い取った!\r">() + counter_attack(c);
            }
            break;
        }
        case SceneKind::other: break;
    }
    display_.set_caption(Control::moji_l, message);
    // Only after a stand-up scene does proceeding open: next_b is enabled and the three commands
    // are turned off.
    if (kind == SceneKind::stand_up) {
        display_.set_enabled(Control::next_b, true);
        enable_commands(false);
    }
}

int32_t Game::take_counter_attack() {
    // The counter-attack costs lv plus random_(2) points; the amount is returned for the message.
    const int32_t c = random_(2) + state_.lv;
    state_.point = wrapping_add(state_.point, -c);
    return c;
}

sjis Game::scold(const sjis& teacher) {
    // Scolding costs 1 or 2 points and returns the teacher's line followed by that amount.
    const int32_t s = random_(2) + 1;
    state_.point = wrapping_add(state_.point, -s);
    return teacher + decimal(s) + sj<u8"のダメージ">();
}

void Game::enable_commands(bool enabled) {
    // The three battle commands switch together; next_b is left as it is.
    display_.set_enabled(Control::kiritu_b, enabled);
    display_.set_enabled(Control::kougeki_b, enabled);
    display_.set_enabled(Control::magic_b, enabled);
}

}  // namespace sotsugyo
