// The start and the end of a run, the saved progress, and the two resets.
#include <optional>
#include <utility>

#include "core/file_io.h"
#include "core/game.h"
#include "core/game_error.h"
#include "core/io_error_text.h"
#include "core/my_dat.h"
#include "core/picture_files.h"
#include "core/save_folder.h"
#include "core/wrapping.h"

namespace sotsugyo {
namespace {

const std::filesystem::path kSaveFile = "my.dat";
// The save before the last one: a reset or a bad close can be undone by copying it back.
const std::filesystem::path kBackupFile = "my.dat.bak";
// A my.dat the start could not read: the close writes over it, so its bytes are kept here.
const std::filesystem::path kUnreadFile = "my.dat.unread";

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

void Game::start(uint32_t seed) {
    display_.open_click();
    random_.seed(seed);
    saved_.play_count = 0;
    state_.lv = 1;
    state_.scene = 0;
    load_my();
    saved_.play_count = wrapping_add(saved_.play_count, 1);
    state_.teki_hp = 1;
    state_.point = 1;
    if (const sjis* text = milestone_text(saved_.play_count)) display_.show_message(*text);
    const std::filesystem::path pictures = folder_ / picture_files::kSceneFolder;
    display_.load_picture(Control::cg, pictures / picture_files::kTitle);
    display_.load_picture(Control::cg2, pictures / picture_files::kHall);
    display_.set_visible(Control::cg2, false);
}

void Game::close() {
    if (display_.ask_yes_no(sj<u8"卒業式すき？">()))
        display_.show_message(sj<u8"だよね">());
    else
        display_.show_message(sj<u8"きっと好きになるよ！">());
    saved_.last_my_name = state_.my_name;
    saved_.last_girl_name = state_.girl_name;
    saved_.last_boy_name = state_.boy_name;
    save_my();
}

void Game::reset_level() {
    display_.play_click();
    if (display_.ask_yes_no(sj<u8"レベルが1に戻りますがいいですが？">())) {
        display_.play_click();
        state_.lv = 1;
    }
}

void Game::full_reset() {
    state_.lv = 1;
    state_.my_name.clear();
    state_.girl_name.clear();
    state_.boy_name.clear();
    saved_.last_my_name.clear();
    saved_.last_girl_name.clear();
    saved_.last_boy_name.clear();
    saved_.play_count = 0;
    saved_.clear = 0;
    saved_.kaisu = 1;
}

sjis Game::certificate_name_line() const {
    return sj<u8"３年１組 ">() + state_.my_name;
}

// The save folder's my.dat; while a save folder of its own has none, the program folder's fresh
// one, so that a first start there begins as a new install does.
std::filesystem::path Game::save_to_load() const {
    if (!save_folder_) return folder_ / kSaveFile;
    const std::filesystem::path saved = *save_folder_ / kSaveFile;
    if (*save_folder_ == folder_) return saved;
    std::error_code ec;
    // A link that leads nowhere is a save all the same: the save writes through it.
    if (std::filesystem::symlink_status(saved, ec).type() != std::filesystem::file_type::not_found)
        return saved;
    return folder_ / kSaveFile;
}

void Game::load_my() {
    load_failed_ = false;
    unread_copy_.reset();
    const std::filesystem::path file = save_to_load();
    try {
        // Only the first eight lines count: whatever follows them, however long, is not read.
        const FileStart start = read_file_start(file, kMaxSaveBytes);
        SavedRecord record = saved_;
        bool complete = false;
        try {
            complete = read_my(start.bytes, record);
        } catch (const GameError&) {
            saved_ = record;  // the fields before the bad number stay as read
            throw;
        }
        if (!complete && !start.whole)
            throw GameError(io_error_text(platform::FailureKind::too_big));
        saved_ = record;
    } catch (...) {
        load_failed_ = true;
        // Only a save of the save folder is written over by the close; the program folder's
        // fresh my.dat, read in its place, never is.
        if (save_folder_ && file == *save_folder_ / kSaveFile &&
            keep_copy(file, *save_folder_ / kUnreadFile))
            unread_copy_ = *save_folder_ / kUnreadFile;
        throw;
    }
    state_.lv = static_cast<uint8_t>(saved_.save_lv);
}

void Game::save_my() {
    saved_.save_lv = state_.lv;
    // With nowhere the player may write, the save is refused as a folder without rights is.
    if (!save_folder_) throw GameError(io_error_text(platform::FailureKind::denied));
    if (*save_folder_ != folder_) make_save_folder(*save_folder_);
    // After a failed load the file replaced is no save of this game's: the backup keeps the last.
    std::optional<std::filesystem::path> backup;
    if (!load_failed_) backup = *save_folder_ / kBackupFile;
    replace_file(*save_folder_ / kSaveFile, write_my(saved_), backup);
}

}  // namespace sotsugyo
