// The start and the end of a run, the saved progress, and the two resets.
#include <utility>

#include "file_io.h"
#include "game.h"
#include "my_dat.h"
#include "wrapping.h"

namespace sotsugyo {
namespace {

const std::filesystem::path kSaveFile = "my.dat";

// What the start says on some counts of starts.
const sjis* milestone_text(int32_t play_count) {
    switch (play_count) {
        case 2: return &sj<u8"もいっかいやろっと">();
        case 5: return &sj<u8"卒業の思い出あるの？">();
        case 10: return &sj<u8"このソフトやった回数１０回達成\rなにも１０回もしなくたって･･･？">();
        case 20: return &sj<u8"このソフトやった回数２０回達成\rやりすぎは体にわるいよ・・・">();
        case 30:
            return &sj<u8"このソフトやった回数３０回達成\rあなたは卒業マニアです\rやったね！">();
        default: return nullptr;
    }
}

}  // namespace

void Game::FormCreate(uint32_t seed) {
    display_.open_click();
    random_.seed(seed);
    my.play_count = 0;
    state.lv = 1;
    state.scene = 0;
    load_my();
    my.play_count = wrapping_add(my.play_count, 1);
    state.teki_hp = 1;
    state.point = 1;
    if (const sjis* text = milestone_text(my.play_count)) display_.show_message(*text);
    const std::filesystem::path folder = display_.program_folder();
    display_.load_picture(Control::cg, folder / "cg" / "bak2.bmp");
    display_.load_picture(Control::cg2, folder / "cg" / "bak.bmp");
    display_.set_visible(Control::cg2, false);
}

void Game::FormClose() {
    if (display_.ask_yes_no(sj<u8"卒業式すき？">()))
        display_.show_message(sj<u8"だよね">());
    else
        display_.show_message(sj<u8"きっと好きになるよ！">());
    my.last_my_name = state.my_name;
    my.last_girl_name = state.girl_name;
    my.last_boy_name = state.boy_name;
    save_my();
}

void Game::Button1Click() {
    display_.play_click();
    if (display_.ask_yes_no(sj<u8"レベルが1に戻りますがいいですが？">())) {
        display_.play_click();
        state.lv = 1;
    }
}

void Game::Button2Click() {
    state.lv = 1;
    state.my_name.clear();
    state.girl_name.clear();
    state.boy_name.clear();
    my.last_my_name.clear();
    my.last_girl_name.clear();
    my.last_boy_name.clear();
    my.play_count = 0;
    my.clear = 0;
    my.kaisu = 1;
}

sjis Game::certificate_name_line() const {
    return sj<u8"３年１組 ">() + state.my_name;
}

void Game::load_my() {
    read_my(read_whole_file(display_.program_folder() / kSaveFile, kMaxSaveBytes), my);
    state.lv = static_cast<uint8_t>(my.save_lv);
}

void Game::save_my() {
    my.save_lv = state.lv;
    replace_file(display_.program_folder() / kSaveFile, write_my(my));
}

}  // namespace sotsugyo
