// One huge line through a pipe into the real program: the answer is right and the memory that
// the program ever held stays near that of a short session, whatever the line's length.
#include <gtest/gtest.h>

#include <thread>

#include "tests/core/harness.h"
#include "tests/text/game_process.h"
#include "tests/text/json_value.h"
#include "text/line_input.h"

namespace sotsugyo {
namespace {

using testing::GameProcess;
using testing::Json;

constexpr std::size_t kHugeLine = 50 * 1024 * 1024;
// Far below the line's size; the program once held dozens of times the line.
constexpr long kMostExtraKb = 16 * 1024;

struct Played {
    std::vector<Json> frames;
    long peak_kb = 0;
    testing::ProcessEnd end;
};

// Sends `input` from a thread of its own while the frames are read, as a pipe would carry it;
// the input stays open until the program's peak memory has been read, so that it is still there.
Played play(const testing::ProgramFolder& folder, const std::string& input, std::size_t frames) {
    GameProcess game(SOTSUGYO_TEXT_PROGRAM, testing::json_args(folder.path().string(), 1));
    std::thread writer([&] { game.send(input); });
    Played played;
    while (played.frames.size() < frames)
        if (const auto line = game.read_line())
            played.frames.push_back(Json::parse(*line));
        else
            break;
    writer.join();
    played.peak_kb = game.peak_rss_kb();
    played.end = game.wait();
    return played;
}

TEST(BigLine, AnswersAndHoldsNoMoreMemoryThanAShortSession) {
    testing::ProgramFolder folder;
    const Played short_session = play(folder, "next\ntype abc\nabout\n", 4);
    ASSERT_EQ(short_session.frames.size(), 4u);
    ASSERT_TRUE(short_session.end.exited_with(0)) << short_session.end.errors;

    const struct {
        const char* name;
        std::string line;
        std::function<void(const Json& frame)> check;
    } cases[] = {
        {"an unknown line", std::string(kHugeLine, 'x'),
         [](const Json& frame) {
             ASSERT_EQ(frame["events"].size(), 1u);
             EXPECT_EQ(frame["events"][0]["event"].text(), "unknown");
             EXPECT_EQ(frame["events"][0]["line"].text(), std::string(kMaxLineBytes, 'x'));
         }},
        {"a name typed", "type " + std::string(kHugeLine, 'y'),
         [](const Json& frame) {
             EXPECT_EQ(frame["events"].size(), 0u);
             EXPECT_EQ(frame["controls"]["edit_l"]["text"].text(), std::string(12, 'y'));
         }},
    };
    for (const auto& c : cases) {
        const Played big = play(folder, "next\n" + c.line + "\nabout\n", 4);
        ASSERT_TRUE(big.end.exited_with(0)) << c.name << ": " << big.end.errors;
        ASSERT_EQ(big.frames.size(), 4u) << c.name;
        c.check(big.frames[2]);
        EXPECT_EQ(big.frames[3]["events"][0]["event"].text(), "about") << c.name;
        EXPECT_GT(big.peak_kb, 0) << c.name;
        EXPECT_LT(big.peak_kb, short_session.peak_kb + kMostExtraKb)
            << c.name << ": " << big.peak_kb << " KiB against " << short_session.peak_kb
            << " KiB for a short session";
    }
}

}  // namespace
}  // namespace sotsugyo
