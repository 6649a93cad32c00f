// A start that cannot read my.dat: the close then writes the record as the rules have it, but
// the file that was not read stays beside it as my.dat.unread and my.dat.bak keeps the last save.
#include <gtest/gtest.h>

#include <functional>

#include "core/file_io.h"
#include "core/io_error_text.h"
#include "core/my_dat.h"
#include "core/unread_notice.h"
#include "tests/core/errors.h"
#include "tests/core/harness.h"

namespace sotsugyo {
namespace {

using testing::error_of;
using testing::kNoError;
using testing::ProgramFolder;
using testing::RecordingDisplay;

const std::string kLastSave = "head\r\n4\r\n20\r\n100\r\n3\r\nme\r\nshe\r\nhe\r\n";

std::string read(const std::filesystem::path& file) {
    return read_whole_file(file, 2 * kMaxSaveBytes);
}

// A game over a folder that already exists, as the next start of the program.
struct NextStart {
    explicit NextStart(const std::filesystem::path& folder)
        : display(folder, [](const sjis&) { return true; }), game(display, folder) {}
    RecordingDisplay display;
    Game game;
};

TEST(LoadFailure, KeepsTheUnreadFileAndTheBackupOfTheLastSave) {
    const std::string bad_number = "head\r\n7\r\n12abc\r\n100\r\n";
    const std::string endless_line =
        "head\r\n7\r\n20\r\n100\r\n3\r\n" + std::string(kMaxSaveBytes + 10, 'x');
    const struct {
        const char* name;
        std::function<void(const ProgramFolder& folder)> make;
        sjis error;
        std::optional<std::string> unread;  // what my.dat.unread holds afterwards
        std::string saved;                  // what the close writes
    } cases[] = {
        {"a bad number", [&](const auto& f) { f.write("my.dat", bad_number); },
         sj<u8"入力値が数値ではありません">(), bad_number,
         "head\r\n7\r\n1\r\n0\r\n0\r\n\r\n\r\n\r\n"},
        {"eight lines longer than the limit",
         [&](const auto& f) { f.write("my.dat", endless_line); },
         io_error_text(platform::FailureKind::too_big), endless_line,
         "\r\n0\r\n1\r\n0\r\n0\r\n\r\n\r\n\r\n"},
        {"a link to a file with a bad number",
         [&](const auto& f) {
             std::filesystem::create_directory(f.path() / "elsewhere");
             f.write("elsewhere/real.dat", bad_number);
             std::filesystem::create_symlink("elsewhere/real.dat", f.save_file());
         },
         sj<u8"入力値が数値ではありません">(), bad_number,
         "head\r\n7\r\n1\r\n0\r\n0\r\n\r\n\r\n\r\n"},
        {"no file", [](const auto&) {}, sj<u8"ﾌｧｲﾙが見つかりません">(), std::nullopt,
         "\r\n0\r\n1\r\n0\r\n0\r\n\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        ProgramFolder folder(std::nullopt);
        folder.write("my.dat.bak", kLastSave);
        c.make(folder);
        const std::filesystem::path unread = folder.path() / "my.dat.unread";
        {
            NextStart run(folder.path());
            EXPECT_EQ(error_of([&] { run.game.start(1); }), c.error) << c.name;
            EXPECT_TRUE(run.game.load_failed()) << c.name;
            EXPECT_EQ(run.game.unread_copy().has_value(), c.unread.has_value()) << c.name;
            EXPECT_EQ(unread_notice(run.game).has_value(), c.unread.has_value()) << c.name;
            if (c.unread) {
                EXPECT_EQ(*run.game.unread_copy(), unread) << c.name;
                EXPECT_TRUE(read(unread) == *c.unread) << c.name;
            }
            EXPECT_EQ(error_of([&] { run.game.close(); }), kNoError) << c.name;
            EXPECT_EQ(folder.saved_bytes(), c.saved) << c.name;
            EXPECT_EQ(read(folder.path() / "my.dat.bak"), kLastSave) << c.name;
        }
        // The next start reads what the close wrote; its close keeps that as the backup, and the
        // unread file stays for the player to look at.
        NextStart next(folder.path());
        EXPECT_EQ(error_of([&] { next.game.start(1); }), kNoError) << c.name;
        EXPECT_FALSE(next.game.load_failed()) << c.name;
        EXPECT_FALSE(next.game.unread_copy().has_value()) << c.name;
        EXPECT_FALSE(unread_notice(next.game).has_value()) << c.name;
        next.game.close();
        EXPECT_EQ(read(folder.path() / "my.dat.bak"), c.saved) << c.name;
        EXPECT_EQ(std::filesystem::exists(unread), c.unread.has_value()) << c.name;
        if (c.unread) {
            EXPECT_TRUE(read(unread) == *c.unread) << c.name;
        }
    }
}

// What cannot be read as a file is not kept, and cannot be saved over either.
TEST(LoadFailure, NothingIsKeptOfAFolderInTheFilesPlace) {
    ProgramFolder folder(std::nullopt);
    std::filesystem::create_directory(folder.save_file());
    NextStart run(folder.path());
    EXPECT_EQ(error_of([&] { run.game.start(1); }), sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">());
    EXPECT_TRUE(run.game.load_failed());
    EXPECT_FALSE(run.game.unread_copy().has_value());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "my.dat.unread"));
    EXPECT_EQ(error_of([&] { run.game.close(); }), sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">());
}

TEST(LoadFailure, TheNoticeNamesTheKeptFile) {
    ProgramFolder folder("head\r\n$\r\n");
    NextStart run(folder.path());
    error_of([&] { run.game.start(1); });
    EXPECT_EQ(unread_notice(run.game),
              "my.dat could not be read; it is kept as " +
                  (folder.path() / "my.dat.unread").string() +
                  ", and the close writes a new my.dat but leaves my.dat.bak as it is");
}

}  // namespace
}  // namespace sotsugyo
