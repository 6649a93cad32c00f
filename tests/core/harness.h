// A game over a throw-away program folder, with the yes/no answers given in advance.
#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/game.h"
#include "core/my_dat.h"
#include "tests/core/recording_display.h"
#include "tests/core/sjis_bytes.h"  // so that every failed comparison of sjis shows its bytes
#include "tests/core/tiny_bitmap.h"

namespace sotsugyo::testing {

// The my.dat of a fresh game.
inline const std::string kFreshSave = write_my(fresh_record());

// A temporary program folder with my.dat and every picture of cg/.
class ProgramFolder {
  public:
    explicit ProgramFolder(const std::optional<std::string>& save = kFreshSave);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path save_file() const { return path_ / "my.dat"; }
    std::string saved_bytes() const;
    void write(const std::filesystem::path& relative, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

// Reaches into a game to set up the state a test starts from.
struct GameFixture {
    static RunState& state(Game& game) { return game.state_; }
    static SavedRecord& saved(Game& game) { return game.saved_; }
};

class Harness {
  public:
    explicit Harness(const std::optional<std::string>& save = kFreshSave);

    // Starts the run; the events of the start stay recorded.
    void start(uint32_t seed = 1);

    RunState& state() { return GameFixture::state(game); }
    SavedRecord& saved() { return GameFixture::saved(game); }

    ProgramFolder folder;
    std::deque<bool> answers;  // popped by each yes/no box; none left answers no
    RecordingDisplay display;
    Game game;
};

// Leaves scenes as a player does (起立, a won battle, すすむ) until the run is at
// `scene`, failing the test when it never gets there.
void walk_to(Harness& h, int scene);

// The events' kinds, for comparing sequences.
std::vector<Event::Kind> kinds(const std::vector<Event>& events);

}  // namespace sotsugyo::testing
