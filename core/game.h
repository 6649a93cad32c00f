// The game: the state of a run, its saved progress and the handlers the window's events run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/display.h"
#include "core/game_folders.h"
#include "core/random.h"
#include "core/state.h"

namespace sotsugyo {

namespace testing {
struct GameFixture;
}
class SceneScript;

class Game {
  public:
    // The pictures of cg/ come from the program folder; my.dat is read from the save folder, or
    // from the program folder while the save folder has none, and saved into the save folder.
    Game(Display& display, GameFolders folders)
        : display_(display),
          folder_(std::move(folders.program)),
          save_folder_(std::move(folders.save)) {}

    // Start and end of a run, and the two resets.
    void start(uint32_t seed);
    void close();
    void reset_level();
    void full_reset();

    // The ceremony script.
    void proceed();
    void name_box_key_down(uint16_t key);

    // The battle commands.
    void attack();
    void cast_magic();
    void stand_up();

    // The periodic rule check (every 50 ms) and the snow (every 300 ms).
    void status_tick();
    void snow_tick();

    // The name line of the certificate.
    sjis certificate_name_line() const;

    const RunState& state() const { return state_; }
    const SavedRecord& saved() const { return saved_; }

    // Whether this run's start failed to read my.dat. The close's save then writes the record
    // as the game's rules have it, but leaves my.dat.bak with the last good save.
    bool load_failed() const { return load_failed_; }
    // Where the file that the failed load could not read was kept (my.dat.unread beside my.dat);
    // none when the load succeeded, or there was no regular file to keep, or it could not be kept,
    // or it was the program folder's fresh my.dat, read for want of a save in the save folder.
    const std::optional<std::filesystem::path>& unread_copy() const { return unread_copy_; }

  private:
    friend struct testing::GameFixture;  // tests set up a state directly
    friend class SceneScript;            // the ceremony script, scene by scene

    void load_my();
    void save_my();
    std::filesystem::path save_to_load() const;
    void advance();
    void next_scene();
    void enable_commands(bool enabled);
    // Attacking or casting while everybody should stand costs one or two points.
    sjis scold(const sjis& teacher);
    // The enemy strikes back for Random(2) + lv points; returns them.
    int32_t take_counter_attack();

    Display& display_;
    const std::filesystem::path folder_;
    const std::optional<std::filesystem::path> save_folder_;
    Random random_;
    RunState state_;
    SavedRecord saved_;
    bool load_failed_ = false;
    std::optional<std::filesystem::path> unread_copy_;
};

}  // namespace sotsugyo
