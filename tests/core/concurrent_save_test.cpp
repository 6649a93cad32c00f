// Two programs saving the same file at once: every save succeeds and the file is always whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "core/file_io.h"
#include "core/game_error.h"
#include "tests/core/errors.h"
#include "tests/core/harness.h"

namespace sotsugyo {
namespace {

constexpr int kSavers = 2;
constexpr int kSavesEach = 300;
constexpr std::size_t kFileBytes = 8192;  // long enough that a torn write shows

// What saver `who` writes in its save `n`: a header, and a body that only it writes.
std::string content(int who, int n) {
    std::string header = std::to_string(who) + " " + std::to_string(n) + "\n";
    return header + std::string(kFileBytes - header.size(), static_cast<char>('A' + who));
}

// Whether `bytes` is one of the contents above, whole.
bool whole(const std::string& bytes) {
    int who = -1, n = -1;
    if (std::sscanf(bytes.c_str(), "%d %d", &who, &n) != 2) return false;
    return who >= 0 && who < kSavers && n >= 0 && n < kSavesEach && bytes == content(who, n);
}

TEST(ConcurrentSave, EverySaveSucceedsAndTheFileIsAlwaysWhole) {
    testing::ProgramFolder folder(content(0, 0));
    const std::filesystem::path backup = folder.path() / "my.dat.bak";
    std::array<pid_t, kSavers> savers{};
    for (int who = 0; who < kSavers; ++who) {
        savers[who] = ::fork();
        if (savers[who] == 0) {
            for (int n = 0; n < kSavesEach; ++n) {
                const sjis error = testing::error_of(
                    [&] { replace_file(folder.save_file(), content(who, n), backup); });
                if (error != testing::kNoError) {
                    std::fprintf(stderr, "saver %d, save %d: %s\n", who, n, to_utf8(error).c_str());
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
    }
    // Meanwhile a third program reads the file as a start would.
    int reads = 0, torn = 0, running = kSavers;
    std::array<int, kSavers> status{};
    while (running > 0) {
        for (int who = 0; who < kSavers; ++who)
            if (savers[who] > 0 && ::waitpid(savers[who], &status[who], WNOHANG) == savers[who]) {
                savers[who] = 0;
                --running;
            }
        const sjis error = testing::error_of([&] {
            if (!whole(read_whole_file(folder.save_file(), 2 * kFileBytes))) ++torn;
        });
        if (error != testing::kNoError) ++torn;
        ++reads;
    }
    for (int who = 0; who < kSavers; ++who)
        EXPECT_TRUE(WIFEXITED(status[who]) && WEXITSTATUS(status[who]) == 0) << "saver " << who;
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(whole(folder.saved_bytes()));
    EXPECT_TRUE(whole(read_whole_file(backup, 2 * kFileBytes)));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

}  // namespace
}  // namespace sotsugyo
