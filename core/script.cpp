// The ceremony script: one numbered scene per press of the proceed button.
#include <array>
#include <exception>

#include "core/game.h"
#include "core/game_error.h"
#include "core/keys.h"
#include "core/picture_files.h"
#include "core/scenes.h"
#include "core/wrapping.h"

namespace sotsugyo {
namespace {

// The guests who give speeches and are fought.
const std::array<const sjis*, 11>& raihin() {
    // Built once on first call; its eleven entries are exactly the range choose_guest draws from
    // with random_(11), so each index 0 to 10 names one guest.
    static const std::array<const sjis*, 11> guests = {
        &sj<u8"教育委員会会長･大滝">(), &sj<u8"来賓･町長">(),   &sj<u8"PTA会長･柴崎">(),
        &sj<u8"町議会委員･桐生">(),     &sj<u8"教頭･真鍋">(),   &sj<u8"ﾋﾞﾝﾀ･ｷﾝｸﾞ">(),
        &sj<u8"猫代表･ﾋﾞｸﾄﾘｰ">(),       &sj<u8"魚代表･フナ">(), &sj<u8"小鳥代表･ｱﾙﾌﾚﾄﾞ">(),
        &sj<u8"給食のおば">(),          &sj<u8"事務員の人">(),
    };
    return guests;
}

}  // namespace

// The proceed button's handler; pressing Enter in the name box reaches the same advance.
void Game::proceed() {
    advance();
}

// Any key other than Enter does nothing here.
void Game::name_box_key_down(uint16_t key) {
    if (key == kEnterKey) advance();
}

// The scene number rises before the scene runs, so each press runs the scene after the one shown:
// start leaves scene 0, and the first press runs scene 1, which opens the name box.
void Game::advance() {
    ++state_.scene;
    display_.play_click();
    next_scene();
}

// One run of a scene: the helpers every part of the ceremony shares, and the parts themselves.
class SceneScript {
  public:
    // One script lives for one next_scene call, so a stored picture failure belongs to that scene
    // alone.
    explicit SceneScript(Game& game) : g_(game) {}

    // Runs the scene the state stands at and returns its message.
    sjis run() {
        // Scenes go to their part by range: for example, 8 goes to principal and 40 to
        // valedictory. The death scene 99 and the restart scene 100 both fall past 51 into ending.
        const uint8_t scene = g_.state_.scene;
        if (scene <= 5) return opening(scene);
        if (scene <= 11) return principal(scene);
        if (scene <= 22) return guests(scene);
        if (scene <= 35) return diplomas(scene);
        if (scene <= 51) return valedictory(scene);
        return ending(scene);
    }

    // A picture that cannot be loaded must not leave the player stuck with no button enabled:
    // the scene runs to its end, then the first failure is reported.
    void report_picture_failure() const {
        // Called only after next_scene has enabled the scene's buttons, so the error box never
        // leaves the player with nothing to press.
        if (picture_failure_) std::rethrow_exception(picture_failure_);
    }

  private:
    // The name entry and the opening words.
    sjis opening(uint8_t scene) {
        // Each name box is read on the press after it is shown: scene 2 takes the name typed in
        // scene 1's box, and scene 5 takes the last one.
        switch (scene) {
            case 0: return sj<u8"ゲームスタート">();
            case 1: show_name_box(); return sj<u8"まず貴方の本名を入力してね">();
            case 2:
                take_name(g_.state_.my_name, g_.saved_.last_my_name, sj<u8"高梨美空">());
                show_name_box();
                return sj<u8"次に好きな女性の名前を入力してね">();
            case 3:
                take_name(g_.state_.girl_name, g_.saved_.last_girl_name, sj<u8"水瀬琴音">());
                show_name_box();
                return sj<u8"次に好きな男性の名前を入力してね">();
            // With lv 1, this awards random_(15) + 30 + 1, which is 31 to 45 points.
            case 4: return award_points(15, 30) + sj<u8"の卒業ｐを獲得したよ！">();
            default:
                take_name(g_.state_.boy_name, g_.saved_.last_boy_name, sj<u8"朝倉拓真">());
                load_picture(Control::cg, picture_files::kHall);
                return opening_words() + sj<u8"。一堂起立！">();
        }
    }

    // The principal's address and battle.
    sjis principal(uint8_t scene) {
        // A battle's enemy has lv + 40 points: at lv 1, that is 41. Scene 11 is a stand-up scene
        // by kind_of.
        switch (scene) {
            case 6: return sj<u8"でわ、まず最初に校長先生からのお言葉です">();
            case 7:
                set_up_enemy(g_.state_.lv + 40);
                return sj<u8"BATTLE START\r【校長先生】を倒せ！">();
            case 8: return points_message(10, 25);
            case 9: ++g_.state_.lv; return sj<u8"魔法lvが上がった！">();
            case 10:
                return sj<u8"【思い出】を1つ手に入れた!魔法で【思い出】が使えるようになった!">();
            default: return sj<u8"校長先生ありがとうございました。一堂起立！">();
        }
    }

    // The two guests' speeches and battles.
    sjis guests(uint8_t scene) {
        // A reference to the state's field, so it always reads the guest chosen most recently.
        const sjis& guest = g_.state_.guest_name;
        switch (scene) {
            case 12:
                choose_guest();
                return sj<u8"それでは次に、来賓の方々からの祝辞を頂きます。">();
            case 13: set_up_enemy(g_.state_.lv + 50); return battle_start(guest);
            case 14: return points_message(10, 30);
            case 15: return level_up_with_memory();
            case 16: {
                // The thanks is built before choose_guest replaces the guest, so it names the
                // guest just fought; scene 17 then announces the new one.
                sjis thanks = guest + sj<u8"様ありがとうございました。一堂起立！">();
                choose_guest();
                return thanks;
            }
            case 17: return sj<u8"つづきまして、">() + guest + sj<u8"様からの祝辞を頂きます。">();
            case 18: set_up_enemy(g_.state_.lv + 60); return battle_start(guest);
            case 19: return points_message(10, 35);
            case 20: return level_up_with_memory();
            case 21: return sj<u8"起立lvが上がった!\r【起立の姿勢】がよくなった!">();
            default: return guest + sj<u8"様ありがとうございました。一堂起立!">();
        }
    }

    // The diplomas handed over, the player's own fought for.
    sjis diplomas(uint8_t scene) {
        // Scenes 25, 27 and 29 call someone forward, and the presses between them run the diploma
        // animation. The proceed caption changes at 29 and at 33, and goes back to すすむ at 35.
        switch (scene) {
            case 23: return sj<u8"卒業証書授与！">();
            case 24: return sj<u8"名前を呼ばれた人は、返事をして前へ出てきて下さい">();
            case 25: return call_forward(g_.state_.boy_name);
            case 27: return call_forward(g_.state_.girl_name);
            case 29:
                g_.display_.set_caption(Control::next_b, sj<u8"前へ行く">());
                return call_forward(g_.state_.my_name);
            case 26:
            case 28:
            // The empty message clears the message line while the animation runs.
            case 30: g_.display_.dipura_anime(); return {};
            // Unlike the speakers' battles, this enemy's points do not grow with lv.
            case 31: set_up_enemy(70); return sj<u8"BATTLE START\r【卒業証書】を受け取るんだ！">();
            case 32: return points_message(10, 40);
            case 33: {
                sjis message = level_up_with_memory();
                g_.display_.set_caption(Control::next_b, sj<u8"受け取る">());
                return message;
            }
            case 34:
                g_.display_.set_visible(Control::cg2, false);
                load_picture(Control::cg, picture_files::kDiploma);
                return sj<u8"卒業証書をゲットした！">();
            default:
                g_.display_.set_caption(Control::next_b, sj<u8"すすむ">());
                load_picture(Control::cg, picture_files::kHall);
                return sj<u8"一堂起立!">();
        }
    }

    // The valedictory speech, its music and its snow.
    sjis valedictory(uint8_t scene) {
        // Scene 38 shows cg2 at left −51 with the first pose; scene 48 swaps in the second pose;
        // scene 51 hides it again.
        const sjis& girl = g_.state_.girl_name;
        switch (scene) {
            case 36: return sj<u8"卒業生、答辞。">();
            case 37: g_.display_.dipura_anime(); return {};
            case 38:
                g_.display_.set_visible(Control::cg2, true);
                g_.display_.set_left(Control::cg2, -51);
                load_picture(Control::cg2, picture_files::kSpeechFirstPose);
                return {};
            case 39:
                g_.display_.play_music("1.mid");
                return girl + sj<u8"｢思えば、私たちがこの学校を訪れた３年前｣">();
            case 40: return sj<u8"私たちは、多くの不安と期待を胸に抱えていました">();
            case 41: return sj<u8"そうして始まった高校生活において、">();
            case 42: return sj<u8"私たちはいろいろな事を学びました">();
            case 43: return sj<u8"毎朝、眠い目をこすりながら通学し">();
            case 44:
                // Stays set until offer_another_ceremony clears it at scene 55.
                g_.state_.yuki_on = true;
                return sj<u8"先生方との楽しい談話、友達との昼休み、好きな人との恋。">();
            case 45: return sj<u8"勉強や部活動は元より、たくさんの人たちとの触れ合いの中で">();
            case 46: return sj<u8"優しさや厳しさを知りました。">();
            case 47: return sj<u8"先生方々、お父さん、お母さん、私達を支えてくださって">();
            case 48:
                load_picture(Control::cg2, picture_files::kSpeechSecondPose);
                return sj<u8"本当にありがとうございました。">();
            case 49: return sj<u8"私達はこれから新しい人生を歩む一歩を踏み出します。">();
            case 50: return sj<u8"３年１組、">() + girl + sj<u8"。">();
            default: g_.display_.set_visible(Control::cg2, false); return sj<u8"卒業生、退場">();
        }
    }

    // The clear, the score, the offer to play again, and the restart after a death.
    sjis ending(uint8_t scene) {
        switch (scene) {
            case 52:
                // This is written into the saved record, so the close's save keeps the clear.
                g_.saved_.clear = 100;
                g_.display_.set_visible(Control::cg2, true);
                load_picture(Control::cg2, picture_files::kCelebration);
                return sj<u8"クリア！！">();
            case 53:
                // Raises the number that opening_words announces, so the replay at scene 56 names
                // the next ceremony.
                g_.saved_.kaisu = wrapping_add(g_.saved_.kaisu, 1);
                return sj<u8"【過去】を1取得した!">();
            case 54:
                // The score is random_(10) + 6 × lv: at lv 5, that gives 30 to 39.
                return sj<u8"あなたの卒業指数は">() + decimal(g_.random_(10) + 6 * g_.state_.lv) +
                       sj<u8"/100でした。">();
            case 55: offer_another_ceremony(); return sj<u8"もう一度しますか？">();
            case 56:
                load_picture(Control::cg, picture_files::kHall);
                g_.display_.set_caption(Control::next_b, sj<u8"すすむ">());
                // Setting scene 6 makes the next press run scene 7, the principal's battle, which
                // skips the name entry and scene 6's introduction.
                g_.state_.scene = 6;
                return opening_words();
            case kRestartScene:
                g_.state_.scene = 6;
                // A restart after a death gives fresh points of 35 to 54 and keeps lv as it
                // stands.
                g_.state_.point = g_.random_(20) + 35;
                return opening_words();
            // Scenes 57 to 99, including the death scene, show an empty message.
            default: return {};
        }
    }

    void offer_another_ceremony() {
        g_.state_.yuki_on = false;
        g_.display_.set_visible(Control::cg3, false);  // the snow ends with the ceremony
        g_.display_.set_visible(Control::cg2, false);
        g_.display_.set_caption(Control::next_b, sj<u8"再プレイ">());
        g_.display_.set_enabled(Control::kougeki_b, false);
        g_.display_.set_enabled(Control::magic_b, false);
        g_.display_.set_enabled(Control::kiritu_b, false);
        g_.display_.set_enabled(Control::next_b, true);
    }

    // Only a GameError is held back, and only the first one; later failures in the same scene are
    // dropped. Any other exception leaves the scene at once.
    void load_picture(Control slot, const char* file) {
        try {
            g_.display_.load_picture(slot, g_.folder_ / picture_files::kSceneFolder / file);
        } catch (const GameError&) {
            if (!picture_failure_) picture_failure_ = std::current_exception();
        }
    }

    void show_name_box() {
        g_.display_.set_visible(Control::edit_l, true);
        g_.display_.clear_edit_text();
        g_.display_.focus_edit();
    }

    // The name typed, else the one of the last run, else the game's own.
    void take_name(sjis& name, const sjis& last, const sjis& fallback) {
        // An empty box falls back first to last run's name from the saved record, then to the
        // built-in name.
        name = g_.display_.edit_text();
        if (name.empty()) name = last;
        if (name.empty()) name = fallback;
    }

    void choose_guest() { g_.state_.guest_name = *raihin()[g_.random_(11)]; }

    void set_up_enemy(int32_t hp) {
        g_.state_.teki_hp = hp;
        g_.state_.teki_max = hp;
    }

    // Returns only the points awarded, not the new total. The total is added with wrapping_add, so
    // it wraps instead of overflowing.
    sjis award_points(int32_t range, int32_t base) {
        const int32_t n = g_.random_(range) + base + g_.state_.lv;
        g_.state_.point = wrapping_add(g_.state_.point, n);
        return decimal(n);
    }

    sjis points_message(int32_t range, int32_t base) {
        return g_.state_.my_name + sj<u8"は卒業ポイントを">() + award_points(range, base) +
               sj<u8"ゲットした！">();
    }

    // kaisu comes from the saved record, which fresh_record starts at 1.
    sjis opening_words() const {
        return sj<u8"只今より第">() + decimal(g_.saved_.kaisu) + sj<u8"回卒業式を始めます">();
    }

    sjis level_up_with_memory() {
        ++g_.state_.lv;
        return sj<u8"魔法lvが上がった!\r【思い出】をまた1つ手に入れた!">();
    }

    static sjis battle_start(const sjis& enemy) {
        return sj<u8"BATTLE START\r【">() + enemy + sj<u8"さん】を倒せ！">();
    }

    static sjis call_forward(const sjis& name) { return name + sj<u8"、前へ。">(); }

    Game& g_;
    std::exception_ptr picture_failure_;
};

// Every scene ends with only すすむ enabled, or with only the three commands.
void Game::next_scene() {
    // Everything is disabled first, so the scene ends with exactly one set enabled: すすむ, or the
    // three commands.
    display_.set_enabled(Control::next_b, false);
    display_.set_visible(Control::edit_l, false);
    enable_commands(false);

    // The kind is taken before run, so when scene 56 or the restart sets the scene to 6, its
    // buttons still follow the scene that was pressed (an "other" scene, so すすむ).
    const SceneKind kind = kind_of(state_.scene);
    SceneScript script(*this);
    display_.set_caption(Control::moji_l, script.run());
    if (kind == SceneKind::other) {
        display_.set_enabled(Control::next_b, true);
    } else {
        enable_commands(true);
    }
    script.report_picture_failure();
}

}  // namespace sotsugyo
