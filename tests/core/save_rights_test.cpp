// Whose file a save may replace, and a folder that takes a save although it cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/file_io.h"
#include "tests/core/errors.h"
#include "tests/core/harness.h"
#include "tests/core/player.h"

namespace sotsugyo {
namespace {

using testing::error_as_player;
using testing::hand_to_player;
using testing::kNoError;
using testing::ProgramFolder;

// The text a save refused for lack of rights is expected to raise. It is compared as Shift JIS
// bytes.
const sjis& access_denied() {
    return sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">();
}

// Only the folder's own entries are scanned. Any leftover ".new" file there means a replace left
// its temporary file behind.
bool has_temporary_files(const ProgramFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().extension() == ".new") return true;
    return false;
}

// The folder's fsync needs a descriptor opened for reading, which write and search rights alone
// do not give: the save reached its file all the same, and says so.
TEST(SaveRights, FolderThatCanBeWrittenButNotReadTakesTheSave) {
    ProgramFolder folder;
    folder.write("my.dat", "old");
    hand_to_player(folder.path());
    hand_to_player(folder.save_file());
    // 0311 gives the owner write and search but not read, and gives group and others search only.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0311), 0);
    const sjis error = error_as_player(
        [&] { replace_file(folder.save_file(), "new", folder.path() / "my.dat.bak"); });
    // The folder's rights are restored before any check runs, so the assertions and the folder's
    // cleanup can read it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(error, kNoError);
    EXPECT_EQ(folder.saved_bytes(), "new");
    // The backup must hold exactly the old bytes. The 100 is the read limit passed to
    // read_whole_file.
    EXPECT_EQ(read_whole_file(folder.path() / "my.dat.bak", 100), "old");
    EXPECT_FALSE(has_temporary_files(folder));
}

// Each case reshapes the save file before a single replace_file with no backup. `saved` says
// whether "new" must land, or whether "old" must stay and the access-denied text be raised.
TEST(SaveRights, FileThePlayerMayNotWriteIsKept) {
    const struct {
        const char* name;
        std::function<void(const ProgramFolder& folder)> make;  // the player's folder
        bool saved;
        bool needs_another_user;
    } cases[] = {
        {"read-only for its owner, writable by its group",
         [](const auto& f) {
             // At 0464 the group's write bit does not help the owning player, whose own bits are
             // read-only, so the save is refused.
             hand_to_player(f.save_file());
             ::chmod(f.save_file().c_str(), 0464);
         },
         false, false},
        {"another user's file, writable by its owner only",
         [](const auto& f) { ::chmod(f.save_file().c_str(), 0644); }, false, true},
        {"another user's file behind the player's link",
         [](const auto& f) {
             // Here the player owns only the link, while "real.dat" stays with its other owner.
             // The refusal shows that the owner of the link's target decides.
             std::filesystem::rename(f.save_file(), f.path() / "real.dat");
             std::filesystem::create_symlink("real.dat", f.save_file());
             hand_to_player(f.save_file());
         },
         false, true},
        {"write-only for its owner",
         [](const auto& f) {
             // At 0244 the owner may write but not read. The replace must still succeed.
             hand_to_player(f.save_file());
             ::chmod(f.save_file().c_str(), 0244);
         },
         true, false},
        {"no file yet", [](const auto& f) { std::filesystem::remove(f.save_file()); }, true, false},
        {"a link to the player's file",
         [](const auto& f) {
             // This time both the target and the link belong to the player, so the save goes
             // through the link.
             std::filesystem::rename(f.save_file(), f.path() / "real.dat");
             hand_to_player(f.path() / "real.dat");
             std::filesystem::create_symlink("real.dat", f.save_file());
             hand_to_player(f.save_file());
         },
         true, false},
        {"a dangling link",
         [](const auto& f) {
             // The link's target "real.dat" does not exist. The save is still expected to succeed.
             std::filesystem::remove(f.save_file());
             std::filesystem::create_symlink("real.dat", f.save_file());
             hand_to_player(f.save_file());
         },
         true, false},
    };
    for (const auto& c : cases) {
        // A file owned by another user can only be made by the superuser. Without one, those cases
        // are skipped with a printed note rather than failed.
        if (c.needs_another_user && !testing::running_as_superuser()) {
            std::cout << "(not checked without the superuser, who alone can give a file away: "
                      << c.name << ")\n";
            continue;
        }
        ProgramFolder folder;
        folder.write("my.dat", "old");
        hand_to_player(folder.path());
        c.make(folder);
        const sjis error = error_as_player([&] { replace_file(folder.save_file(), "new"); });
        EXPECT_EQ(error, c.saved ? kNoError : access_denied()) << c.name;
        // A write-only file cannot be read back, not even by its owner, unless by the superuser.
        std::error_code ignored;
        // Read permission is added for the owner so the write-only case can be read back. Errors
        // are ignored because the save file may not be in a state this call can act on.
        std::filesystem::permissions(folder.save_file(), std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::add, ignored);
        EXPECT_EQ(folder.saved_bytes(), c.saved ? "new" : "old") << c.name;
        // Neither a refused save nor a successful one may leave its temporary file behind.
        EXPECT_FALSE(has_temporary_files(folder)) << c.name;
    }
}

}  // namespace
}  // namespace sotsugyo
