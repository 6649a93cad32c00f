// Reading and atomically replacing files, with the game's error texts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "file_io.h"
#include "game_error.h"
#include "harness.h"

namespace sotsugyo {
namespace {

using testing::ProgramFolder;

sjis error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const GameError& e) {
        return e.message();
    }
    return "no error";
}

TEST(FileIo, ReadFailuresSayWhy) {
    ProgramFolder folder;
    std::filesystem::create_directory(folder.path() / "a_folder");
    const struct {
        std::filesystem::path file;
        sjis text;
    } cases[] = {
        {folder.path() / "absent.dat", sj<u8"ﾌｧｲﾙが見つかりません">()},
        {folder.path() / "no_such_folder" / "my.dat", sj<u8"不正なﾌｧｲﾙ名です">()},
        {folder.path() / "my.dat" / "my.dat", sj<u8"不正なﾌｧｲﾙ名です">()},
        {folder.path() / "a_folder", sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of([&] { read_whole_file(c.file); }), c.text) << c.file;
}

TEST(FileIo, OtherSystemErrorsShowTheirNumber) {
    EXPECT_EQ(io_error_text(ENOSPC), sj<u8"I/O ｴﾗｰ (">() + std::to_string(ENOSPC) + ")");
    EXPECT_EQ(io_error_text(EMFILE), sj<u8"ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます">());
}

TEST(FileIo, ReplaceWritesTheNewContentAndKeepsTheMode) {
    ProgramFolder folder;
    ::chmod(folder.save_file().c_str(), 0640);
    replace_file(folder.save_file(), "new\r\n");
    EXPECT_EQ(folder.saved_bytes(), "new\r\n");
    struct stat st {};
    ::stat(folder.save_file().c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);  // cg/ and my.dat: no temporary file left behind
}

TEST(FileIo, ReplaceCreatesAMissingFile) {
    ProgramFolder folder(std::nullopt);
    replace_file(folder.save_file(), "x");
    EXPECT_EQ(folder.saved_bytes(), "x");
}

TEST(FileIo, ReplaceKeepsALinkAndWritesWhereItPoints) {
    ProgramFolder folder;
    std::filesystem::create_directory(folder.path() / "elsewhere");
    std::filesystem::rename(folder.save_file(), folder.path() / "elsewhere" / "real.dat");
    std::filesystem::create_symlink("elsewhere/real.dat", folder.save_file());
    replace_file(folder.save_file(), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.save_file()));
    EXPECT_EQ(folder.saved_bytes(), "new");
}

TEST(FileIo, ReadOnlyFileIsRefusedAndKept) {
    ProgramFolder folder;
    ::chmod(folder.save_file().c_str(), 0444);
    EXPECT_EQ(error_of([&] { replace_file(folder.save_file(), "new"); }),
              sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">());
    EXPECT_EQ(folder.saved_bytes(), testing::kFreshSave);
}

TEST(FileIo, MissingFolderIsABadFileName) {
    ProgramFolder folder;
    EXPECT_EQ(error_of([&] { replace_file(folder.path() / "gone" / "my.dat", "x"); }),
              sj<u8"不正なﾌｧｲﾙ名です">());
}

// A write that fails half-way (here: the file size limit) leaves the old file whole.
TEST(FileIo, FailureHalfWayKeepsTheOldContent) {
    ProgramFolder folder;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const sjis error = error_of([&] { replace_file(folder.save_file(), std::string(100, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(error, sj<u8"I/O ｴﾗｰ (">() + std::to_string(EFBIG) + ")");
    EXPECT_EQ(folder.saved_bytes(), testing::kFreshSave);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

}  // namespace
}  // namespace sotsugyo
