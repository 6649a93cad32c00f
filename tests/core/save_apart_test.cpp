// Runs whose program folder does not take saves: the progress goes to the player's data folder,
// the first start there reads the program folder's fresh my.dat, and nothing of the program
// folder changes. A home that cannot be written refuses the save and loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "core/save_folder.h"
#include "tests/core/environment_of.h"
#include "tests/core/errors.h"
#include "tests/core/harness.h"
#include "tests/core/player.h"
#include "tests/core/temporary_folder.h"

namespace sotsugyo {
namespace {

using testing::error_of;
using testing::GameFixture;
using testing::kFreshSave;
using testing::kNoError;
using testing::ProgramFolder;
using testing::RecordingDisplay;
using testing::TemporaryFolder;

const sjis& file_not_found() {
    return sj<u8"ﾌｧｲﾙが見つかりません">();
}
const sjis& access_denied() {
    return sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">();
}

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t mode_of(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Every file below `folder` with its bytes: what "unchanged" compares.
std::map<std::string, std::string> contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().lexically_relative(folder).string()] =
            entry.is_regular_file() ? bytes_of(entry.path()) : "<folder>";
    return files;
}

// One run as the window has it: the start, a level reached, the close answered yes.
struct RunOutcome {
    sjis start_error;
    uint8_t start_level = 0;
    sjis close_error;
    SavedRecord saved;  // the record the run holds at its end, saved or not
};

RunOutcome play(const GameFolders& folders, uint8_t level) {
    RecordingDisplay display(folders.program, [](const sjis&) { return true; });
    Game game(display, folders);
    RunOutcome run;
    run.start_error = error_of([&] { game.start(1); });
    run.start_level = game.state().lv;
    GameFixture::state(game).lv = level;
    run.close_error = error_of([&] { game.close(); });
    run.saved = game.saved();
    return run;
}

TEST(SaveApart, TheProgramFolderDecidesWhereTheProgressGoes) {
    const struct {
        const char* what;
        bool program_writable;
        bool fresh_in_program;
        bool data_home_set;       // XDG_DATA_HOME, absolute
        bool data_home_relative;  // XDG_DATA_HOME, relative: ignored
        const char* save;         // relative to the throw-away root
        bool first_start_fails;   // with the missing file's box
    } cases[] = {
        {"a writable program folder keeps my.dat", true, true, false, false, "program", false},
        {"a read-only one saves in the home", false, true, false, false,
         "home/.local/share/sotsugyo", false},
        {"no my.dat anywhere", false, false, false, false, "home/.local/share/sotsugyo", true},
        {"XDG_DATA_HOME set", false, true, true, false, "data/sotsugyo", false},
        {"XDG_DATA_HOME relative", false, true, false, true, "home/.local/share/sotsugyo", false},
    };
    for (const auto& c : cases) {
        TemporaryFolder root;
        const std::filesystem::path program = root.path() / "program";
        const std::filesystem::path home = root.path() / "home";
        std::filesystem::create_directories(program / "cg");
        std::filesystem::create_directory(home);
        std::ofstream(program / "cg" / "bak.bmp") << testing::tiny_bitmap();
        std::ofstream(program / "cg" / "bak2.bmp") << testing::tiny_bitmap();
        if (c.fresh_in_program) std::ofstream(program / "my.dat") << kFreshSave;
        if (!c.program_writable) {
            ASSERT_EQ(::chmod(program.c_str(), 0555), 0);
        }
        const auto program_before = contents(program);

        testing::Variables variables{{"HOME", home.string()}};
        if (c.data_home_set) variables["XDG_DATA_HOME"] = (root.path() / "data").string();
        if (c.data_home_relative) variables["XDG_DATA_HOME"] = "data";
        const GameFolders folders = game_folders(program, testing::environment_of(variables));
        ASSERT_EQ(folders.save, root.path() / c.save) << c.what;

        const RunOutcome first = play(folders, 7);
        EXPECT_EQ(first.start_error, c.first_start_fails ? file_not_found() : kNoError) << c.what;
        EXPECT_EQ(first.close_error, kNoError) << c.what;
        const std::filesystem::path saved = *folders.save / "my.dat";
        EXPECT_EQ(bytes_of(saved), write_my(first.saved)) << c.what;
        if (c.program_writable) {
            EXPECT_TRUE(std::filesystem::is_empty(home)) << c.what;
            continue;
        }

        EXPECT_EQ(contents(program), program_before) << c.what;
        EXPECT_EQ(mode_of(*folders.save), 0700u) << c.what;
        // The next start reads the level saved there, and counts a second start.
        const RunOutcome second = play(folders, 8);
        EXPECT_EQ(second.start_error, kNoError) << c.what;
        EXPECT_EQ(second.start_level, 7) << c.what;
        EXPECT_EQ(second.saved.play_count, c.first_start_fails ? 1 : 2) << c.what;
        EXPECT_EQ(bytes_of(*folders.save / "my.dat.bak"), write_my(first.saved)) << c.what;
        EXPECT_EQ(contents(program), program_before) << c.what;
    }
}

TEST(SaveApart, NowhereToWriteRefusesTheSave) {
    ProgramFolder program;
    ASSERT_EQ(::chmod(program.path().c_str(), 0555), 0);
    const GameFolders folders = game_folders(program.path(), Environment{});
    ASSERT_EQ(folders.save, std::nullopt);
    const RunOutcome run = play(folders, 5);
    EXPECT_EQ(run.start_error, kNoError);  // the program folder's my.dat is the one to start from
    EXPECT_EQ(run.close_error, access_denied());
    EXPECT_EQ(bytes_of(program.save_file()), kFreshSave);
}

TEST(SaveApart, UnwritableHomeRefusesTheSaveAndLosesNothing) {
    TemporaryFolder root;
    const std::filesystem::path program = root.path() / "program";
    const std::filesystem::path home = root.path() / "home";
    std::filesystem::create_directories(program / "cg");
    std::filesystem::create_directory(home);
    std::ofstream(program / "cg" / "bak.bmp") << testing::tiny_bitmap();
    std::ofstream(program / "cg" / "bak2.bmp") << testing::tiny_bitmap();
    std::ofstream(program / "my.dat") << kFreshSave;
    // The player may look into everything, write nothing of the program, and owns the home.
    ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(program.c_str(), 0555), 0);
    testing::hand_to_player(home);
    ASSERT_EQ(::chmod(home.c_str(), 0555), 0);
    const auto program_before = contents(program);

    // The close fails while the home is closed to writing, and leaves nothing there; once it is
    // open again, the same run's next close saves what the run had.
    const sjis error = testing::error_as_player([&] {
        const GameFolders folders =
            game_folders(program, testing::environment_of({{"HOME", home.string()}}));
        RecordingDisplay display(folders.program, [](const sjis&) { return true; });
        Game game(display, folders);
        game.start(1);
        GameFixture::state(game).lv = 6;
        const sjis refused = error_of([&] { game.close(); });
        if (refused != access_denied())
            throw GameError(to_sjis_lossy("the first close said: " + to_utf8(refused)));
        if (!std::filesystem::is_empty(home))
            throw GameError(to_sjis_lossy("the refused save left files in the home"));
        ::chmod(home.c_str(), 0755);
        game.close();
    });
    EXPECT_EQ(error, kNoError);
    EXPECT_EQ(contents(program), program_before);
    SavedRecord saved;
    read_my(bytes_of(home / ".local" / "share" / "sotsugyo" / "my.dat"), saved);
    EXPECT_EQ(saved.save_lv, 6);
    EXPECT_EQ(saved.play_count, 1);
}

}  // namespace
}  // namespace sotsugyo
