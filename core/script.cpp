// The ceremony script: one numbered scene per press of the proceed button.
#include <array>
#include <exception>

#include "game.h"
#include "game_error.h"
#include "scenes.h"
#include "wrapping.h"

namespace sotsugyo {
namespace {

// The guests who give speeches and are fought.
const std::array<const sjis*, 11>& raihin() {
    static const std::array<const sjis*, 11> guests = {
        &sj<u8"教育委員会会長･大滝">(), &sj<u8"来賓･町長">(),   &sj<u8"PTA会長･柴崎">(),
        &sj<u8"町議会委員･桐生">(),     &sj<u8"教頭･真鍋">(),   &sj<u8"ﾋﾞﾝﾀ･ｷﾝｸﾞ">(),
        &sj<u8"猫代表･ﾋﾞｸﾄﾘｰ">(),       &sj<u8"魚代表･フナ">(), &sj<u8"小鳥代表･ｱﾙﾌﾚﾄﾞ">(),
        &sj<u8"給食のおば">(),          &sj<u8"事務員の人">(),
    };
    return guests;
}

}  // namespace

void Game::proceed() {
    advance();
}

void Game::name_box_key_down(uint16_t key) {
    constexpr uint16_t kEnter = 13;
    if (key == kEnter) advance();
}

void Game::advance() {
    ++state_.scene;
    display_.play_click();
    next_scene();
}

void Game::next_scene() {
    display_.set_enabled(Control::next_b, false);
    display_.set_visible(Control::edit_l, false);
    enable_commands(false);

    const SceneKind kind = kind_of(state_.scene);
    sjis message;
    // A picture that cannot be loaded must not leave the player stuck with no
    // button enabled: the scene runs to its end, then the first failure is reported.
    std::exception_ptr picture_failure;
    const auto load_picture = [&](Control slot, const char* file) {
        try {
            display_.load_picture(slot, folder_ / "cg" / file);
        } catch (const GameError&) {
            if (!picture_failure) picture_failure = std::current_exception();
        }
    };

    const auto show_name_box = [&] {
        display_.set_visible(Control::edit_l, true);
        display_.clear_edit_text();
        display_.focus_edit();
    };
    const auto take_name = [&](sjis& name, const sjis& last, const sjis& fallback) {
        name = display_.edit_text();
        if (name.empty()) name = last;
        if (name.empty()) name = fallback;
    };
    const auto choose_guest = [&] { state_.guest_name = *raihin()[random_(11)]; };
    const auto set_up_enemy = [&](int32_t hp) {
        state_.teki_hp = hp;
        state_.teki_max = hp;
    };
    const auto award_points = [&](int32_t range, int32_t base) {
        const int32_t n = random_(range) + base + state_.lv;
        state_.point = wrapping_add(state_.point, n);
        return decimal(n);
    };
    const auto points_message = [&](int32_t range, int32_t base) {
        return state_.my_name + sj<u8"は卒業ポイントを">() + award_points(range, base) +
               sj<u8"ゲットした！">();
    };
    const auto opening_words = [&] {
        return sj<u8"只今より第">() + decimal(saved_.kaisu) + sj<u8"回卒業式を始めます">();
    };
    const auto level_up_with_memory = [&] {
        ++state_.lv;
        return sj<u8"魔法lvが上がった!\r【思い出】をまた1つ手に入れた!">();
    };
    const auto battle_start = [&](const sjis& enemy) {
        return sj<u8"BATTLE START\r【">() + enemy + sj<u8"さん】を倒せ！">();
    };
    const auto call_forward = [&](const sjis& name) { return name + sj<u8"、前へ。">(); };

    switch (state_.scene) {
        case 0: message = sj<u8"ゲームスタート">(); break;
        case 1:
            show_name_box();
            message = sj<u8"まず貴方の本名を入力してね">();
            break;
        case 2:
            take_name(state_.my_name, saved_.last_my_name, sj<u8"高梨美空">());
            show_name_box();
            message = sj<u8"次に好きな女性の名前を入力してね">();
            break;
        case 3:
            take_name(state_.girl_name, saved_.last_girl_name, sj<u8"水瀬琴音">());
            show_name_box();
            message = sj<u8"次に好きな男性の名前を入力してね">();
            break;
        case 4: message = award_points(15, 30) + sj<u8"の卒業ｐを獲得したよ！">(); break;
        case 5:
            take_name(state_.boy_name, saved_.last_boy_name, sj<u8"朝倉拓真">());
            load_picture(Control::cg, "bak.bmp");
            message = opening_words() + sj<u8"。一堂起立！">();
            break;
        case 6: message = sj<u8"でわ、まず最初に校長先生からのお言葉です">(); break;
        case 7:
            set_up_enemy(state_.lv + 40);
            message = sj<u8"BATTLE START\r【校長先生】を倒せ！">();
            break;
        case 8: message = points_message(10, 25); break;
        case 9:
            ++state_.lv;
            message = sj<u8"魔法lvが上がった！">();
            break;
        case 10:
            message = sj<u8"【思い出】を1つ手に入れた!魔法で【思い出】が使えるようになった!">();
            break;
        case 11: message = sj<u8"校長先生ありがとうございました。一堂起立！">(); break;
        case 12:
            choose_guest();
            message = sj<u8"それでは次に、来賓の方々からの祝辞を頂きます。">();
            break;
        case 13:
            set_up_enemy(state_.lv + 50);
            message = battle_start(state_.guest_name);
            break;
        case 14: message = points_message(10, 30); break;
        case 15: message = level_up_with_memory(); break;
        case 16:
            message = state_.guest_name + sj<u8"様ありがとうございました。一堂起立！">();
            choose_guest();
            break;
        case 17:
            message =
                sj<u8"つづきまして、">() + state_.guest_name + sj<u8"様からの祝辞を頂きます。">();
            break;
        case 18:
            set_up_enemy(state_.lv + 60);
            message = battle_start(state_.guest_name);
            break;
        case 19: message = points_message(10, 35); break;
        case 20: message = level_up_with_memory(); break;
        case 21: message = sj<u8"起立lvが上がった!\r【起立の姿勢】がよくなった!">(); break;
        case 22: message = state_.guest_name + sj<u8"様ありがとうございました。一堂起立!">(); break;
        case 23: message = sj<u8"卒業証書授与！">(); break;
        case 24: message = sj<u8"名前を呼ばれた人は、返事をして前へ出てきて下さい">(); break;
        case 25: message = call_forward(state_.boy_name); break;
        case 26: display_.dipura_anime(); break;
        case 27: message = call_forward(state_.girl_name); break;
        case 28: display_.dipura_anime(); break;
        case 29:
            display_.set_caption(Control::next_b, sj<u8"前へ行く">());
            message = call_forward(state_.my_name);
            break;
        case 30: display_.dipura_anime(); break;
        case 31:
            set_up_enemy(70);
            message = sj<u8"BATTLE START\r【卒業証書】を受け取るんだ！">();
            break;
        case 32: message = points_message(10, 40); break;
        case 33:
            message = level_up_with_memory();
            display_.set_caption(Control::next_b, sj<u8"受け取る">());
            break;
        case 34:
            display_.set_visible(Control::cg2, false);
            load_picture(Control::cg, "syosyo.bmp");
            message = sj<u8"卒業証書をゲットした！">();
            break;
        case 35:
            display_.set_caption(Control::next_b, sj<u8"すすむ">());
            load_picture(Control::cg, "bak.bmp");
            message = sj<u8"一堂起立!">();
            break;
        case 36: message = sj<u8"卒業生、答辞。">(); break;
        case 37: display_.dipura_anime(); break;
        case 38:
            display_.set_visible(Control::cg2, true);
            display_.set_left(Control::cg2, -51);
            load_picture(Control::cg2, "touji1.bmp");
            break;
        case 39:
            display_.play_music("1.mid");
            message = state_.girl_name + sj<u8"｢思えば、私たちがこの学校を訪れた３年前｣">();
            break;
        case 40: message = sj<u8"私たちは、多くの不安と期待を胸に抱えていました">(); break;
        case 41: message = sj<u8"そうして始まった高校生活において、">(); break;
        case 42: message = sj<u8"私たちはいろいろな事を学びました">(); break;
        case 43: message = sj<u8"毎朝、眠い目をこすりながら通学し">(); break;
        case 44:
            state_.yuki_on = true;
            message = sj<u8"先生方との楽しい談話、友達との昼休み、好きな人との恋。">();
            break;
        case 45:
            message = sj<u8"勉強や部活動は元より、たくさんの人たちとの触れ合いの中で">();
            break;
        case 46: message = sj<u8"優しさや厳しさを知りました。">(); break;
        case 47: message = sj<u8"先生方々、お父さん、お母さん、私達を支えてくださって">(); break;
        case 48:
            load_picture(Control::cg2, "touji2.bmp");
            message = sj<u8"本当にありがとうございました。">();
            break;
        case 49: message = sj<u8"私達はこれから新しい人生を歩む一歩を踏み出します。">(); break;
        case 50: message = sj<u8"３年１組、">() + state_.girl_name + sj<u8"。">(); break;
        case 51:
            display_.set_visible(Control::cg2, false);
            message = sj<u8"卒業生、退場">();
            break;
        case 52:
            saved_.clear = 100;
            display_.set_visible(Control::cg2, true);
            load_picture(Control::cg2, "bak3.bmp");
            message = sj<u8"クリア！！">();
            break;
        case 53:
            saved_.kaisu = wrapping_add(saved_.kaisu, 1);
            message = sj<u8"【過去】を1取得した!">();
            break;
        case 54:
            message = sj<u8"あなたの卒業指数は">() + decimal(random_(10) + 6 * state_.lv) +
                      sj<u8"/100でした。">();
            break;
        case 55:
            state_.yuki_on = false;
            display_.set_visible(Control::cg3, false);  // the snow ends with the ceremony
            display_.set_visible(Control::cg2, false);
            display_.set_caption(Control::next_b, sj<u8"再プレイ">());
            display_.set_enabled(Control::kougeki_b, false);
            display_.set_enabled(Control::magic_b, false);
            display_.set_enabled(Control::kiritu_b, false);
            display_.set_enabled(Control::next_b, true);
            message = sj<u8"もう一度しますか？">();
            break;
        case 56:
            load_picture(Control::cg, "bak.bmp");
            display_.set_caption(Control::next_b, sj<u8"すすむ">());
            state_.scene = 6;
            message = opening_words();
            break;
        case kRestartScene:
            state_.scene = 6;
            state_.point = random_(20) + 35;
            message = opening_words();
            break;
        default: break;
    }

    display_.set_caption(Control::moji_l, message);
    if (kind == SceneKind::other) {
        display_.set_enabled(Control::next_b, true);
    } else {
        enable_commands(true);
    }
    if (picture_failure) std::rethrow_exception(picture_failure);
}

}  // namespace sotsugyo
