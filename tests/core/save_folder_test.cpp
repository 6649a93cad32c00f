// The save folder's rule: which folder the environment and the program folder's rights choose,
// which folders take saves, and how a missing save folder is made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "core/io_error_text.h"
#include "core/save_folder.h"
#include "tests/core/environment_of.h"
#include "tests/core/errors.h"
#include "tests/core/player.h"
#include "tests/core/temporary_folder.h"

namespace sotsugyo {
namespace {

using testing::environment_of;
using testing::error_of;
using testing::kNoError;
using testing::TemporaryFolder;
using testing::Variables;

// Only the permission bits are returned, setuid, setgid and sticky included, because the mask
// drops the file-type bits of st_mode; a failing stat is recorded as a test failure, and the
// zero-filled struct then gives 0.
mode_t mode_of(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Whether the program folder takes saves is passed in as a flag here, so none of these paths has
// to exist. The rows spell out the order: a program folder that takes saves wins over anything
// set; otherwise an absolute XDG_DATA_HOME gives "<it>/sotsugyo"; otherwise an absolute HOME gives
// "<it>/.local/share/sotsugyo"; otherwise there is no save folder.
TEST(SaveFolder, ChosenByTheProgramFolderAndTheEnvironment) {
    const std::filesystem::path program = "/games/sotsugyo";
    const struct {
        const char* what;
        bool program_takes_saves;
        Variables variables;
        std::optional<std::filesystem::path> save;
    } cases[] = {
        {"a writable program folder", true, {{"HOME", "/home/p"}}, program},
        {"a writable program folder, data folder set", true, {{"XDG_DATA_HOME", "/d"}}, program},
        {"a writable program folder and no home", true, {}, program},
        {"a read-only one: the home's data folder",
         false,
         {{"HOME", "/home/p"}},
         "/home/p/.local/share/sotsugyo"},
        {"XDG_DATA_HOME before HOME",
         false,
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}},
         "/d/sotsugyo"},
        {"XDG_DATA_HOME without HOME", false, {{"XDG_DATA_HOME", "/d"}}, "/d/sotsugyo"},
        {"XDG_DATA_HOME written loosely",
         false,
         {{"XDG_DATA_HOME", "/d//e/../f/"}},
         "/d/f/sotsugyo"},
        {"XDG_DATA_HOME relative is ignored",
         false,
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "data"}},
         "/home/p/.local/share/sotsugyo"},
        {"XDG_DATA_HOME empty is ignored",
         false,
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}},
         "/home/p/.local/share/sotsugyo"},
        {"the root folder as home", false, {{"HOME", "/"}}, "/.local/share/sotsugyo"},
        {"HOME relative: nowhere", false, {{"HOME", "p"}}, std::nullopt},
        {"HOME empty: nowhere", false, {{"HOME", ""}, {"XDG_DATA_HOME", "d"}}, std::nullopt},
        {"nothing set: nowhere", false, {}, std::nullopt},
    };
    // A relative or empty variable is treated as unset, never as a path. A loosely written one
    // such as "/d//e/../f/" is expected back normalized, as "/d/f/sotsugyo".
    for (const auto& c : cases) {
        const GameFolders folders =
            game_folders(program, c.program_takes_saves, environment_of(c.variables));
        // The program folder comes back as given in every case, whichever save folder is chosen.
        EXPECT_EQ(folders.program, program) << c.what;
        EXPECT_EQ(folders.save, c.save) << c.what;
    }
}

// An environment with no variables gives no data folder at all, not some fallback path.
TEST(SaveFolder, NoEnvironmentSetsNothing) {
    EXPECT_EQ(data_folder(Environment{}), std::nullopt);
}

// Rights are read from the folder's real mode bits. The player's own folder needs the owner's
// write and search bits. A folder owned by someone else needs the bits for others, so group write
// alone (0775) is refused while 0777 is taken. The 0555 row expects a refusal even under the
// superuser, so the rule reads the mode rather than asking whether this process could write.
TEST(SaveFolder, TakenOnlyWhereTheRightsLetThePlayerWrite) {
    const struct {
        const char* what;
        mode_t mode;
        bool given_away;  // handed to another user, `nobody`: only the superuser can
        bool takes_saves;
    } cases[] = {
        {"the player's own", 0755, false, true},
        {"the player's own, private", 0700, false, true},
        {"read-only, the superuser's power aside", 0555, false, false},
        {"writable but not searchable", 0655, false, false},
        {"another user's, readable", 0755, true, false},
        {"another user's, writable by all", 0777, true, true},
        {"another user's, group-writable only", 0775, true, false},
    };
    for (const auto& c : cases) {
        // Only the superuser can give a folder away; an ordinary user owns only their own.
        if (c.given_away && !testing::running_as_superuser()) continue;
        TemporaryFolder folder;
        // Ownership changes before the chmod, so the mode set next is the one that applies to the
        // folder's new owner.
        if (c.given_away) testing::hand_to_player(folder.path());
        ASSERT_EQ(::chmod(folder.path().c_str(), c.mode), 0);
        EXPECT_EQ(folder_takes_saves(folder.path()), c.takes_saves) << c.what;
    }
}

TEST(SaveFolder, NeverWhatIsNoFolderNorBelowUsr) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "game");
    std::ofstream(folder.path() / "file") << "x";
    // The link's target is relative, so it resolves to the "game" folder beside it.
    std::filesystem::create_symlink("game", folder.path() / "link");
    // A link that leads into /usr must be refused like /usr itself, so the /usr rule has to look
    // at the folder the path resolves to, not at how it is spelled.
    std::filesystem::create_symlink("/usr/share", folder.path() / "into-usr");
    const struct {
        std::filesystem::path path;
        bool takes_saves;
    } cases[] = {
        {folder.path() / "game", true},
        {folder.path() / "link", true},  // the folder it leads to decides
        {folder.path() / "missing", false},
        {folder.path() / "file", false},
        {"/usr", false},
        {"/usr/share", false},
        {folder.path() / "into-usr", false},
    };
    // These rows have no description, so each failure prints the path that was checked.
    for (const auto& c : cases) EXPECT_EQ(folder_takes_saves(c.path), c.takes_saves) << c.path;
}

// Two folders are missing below ".local", and the call must create both. Each one it creates is
// expected to be 0700, not only the last.
TEST(SaveFolder, MissingFoldersAreMadePrivate) {
    TemporaryFolder home;
    // 0751 and 0755 are set explicitly, so any change the call made to folders that already
    // existed would show.
    ASSERT_EQ(::chmod(home.path().c_str(), 0751), 0);
    std::filesystem::create_directory(home.path() / ".local");
    ASSERT_EQ(::chmod((home.path() / ".local").c_str(), 0755), 0);
    const std::filesystem::path save = home.path() / ".local" / "share" / "sotsugyo";
    // error_of catches the game's error text, so kNoError means the call finished without
    // reporting anything.
    EXPECT_EQ(error_of([&] { make_save_folder(save); }), kNoError);
    EXPECT_EQ(mode_of(save), 0700u);
    EXPECT_EQ(mode_of(save.parent_path()), 0700u);
    // Folders that were there keep their rights, and a second call changes nothing.
    EXPECT_EQ(mode_of(home.path() / ".local"), 0755u);
    EXPECT_EQ(mode_of(home.path()), 0751u);
    // Every folder exists by now, so finding the folders already there must not count as an error.
    EXPECT_EQ(error_of([&] { make_save_folder(save); }), kNoError);
}

// A regular file stands where ".local" should be a folder. The failure must reach the caller as
// the game's own text for a bad name, produced by io_error_text, not as a raw filesystem
// exception.
TEST(SaveFolder, FolderThatCannotBeMadeFailsWithTheGamesText) {
    TemporaryFolder home;
    std::ofstream(home.path() / ".local") << "a file where a folder belongs";
    EXPECT_EQ(error_of([&] { make_save_folder(home.path() / ".local" / "share"); }),
              io_error_text(platform::FailureKind::bad_name));
}

// Without a save folder the usage text is just the rule. Each phrase only has to appear somewhere
// in it.
TEST(SaveFolder, UsageTellsTheRuleAndTheFolderChosen) {
    const std::string rule = save_folder_usage(std::nullopt);
    for (const char* words : {"my.dat", "my.dat.bak", "$XDG_DATA_HOME/sotsugyo",
                              "~/.local/share/sotsugyo", "program folder's my.dat"})
        EXPECT_NE(rule.find(words), std::string::npos) << words;
    // With a save folder, the text must be the rule followed by exactly one more line naming that
    // folder, indented by two spaces. The program folder "/g" does not appear.
    EXPECT_EQ(save_folder_usage(GameFolders("/g", "/h/s")),
              rule + "Here they are kept in:\n  /h/s\n");
    // With no save folder, the text must say somewhere that saves are refused.
    EXPECT_NE(save_folder_usage(GameFolders("/g", std::nullopt)).find("refused"),
              std::string::npos);
}

}  // namespace
}  // namespace sotsugyo
