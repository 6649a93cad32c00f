// A failure's message: the game's code page 932 bytes for the error box, UTF-8 for anything that
// reads what(), and the same message whichever way a guard catches it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/game_error.h"

namespace sotsugyo {
namespace {

const char kNotFoundUtf8[] = "ﾌｧｲﾙが見つかりません";

TEST(GameError, TheMessageIsCodePage932AndWhatIsUtf8) {
    const GameError error(sj<u8"ﾌｧｲﾙが見つかりません">());
    EXPECT_EQ(error.message(), sj<u8"ﾌｧｲﾙが見つかりません">());
    EXPECT_STREQ(error.what(), kNotFoundUtf8);
}

TEST(GameError, EveryCatchReadsTheSameMessage) {
    const auto game_failure = [] { throw GameError(sj<u8"ﾌｧｲﾙが見つかりません">()); };
    EXPECT_EQ(failure_of(game_failure), sj<u8"ﾌｧｲﾙが見つかりません">());
    try {
        game_failure();
    } catch (const std::exception& caught_as_any) {
        EXPECT_EQ(message_of(caught_as_any), sj<u8"ﾌｧｲﾙが見つかりません">());
        EXPECT_EQ(to_sjis_lossy(caught_as_any.what()), sj<u8"ﾌｧｲﾙが見つかりません">());
    }
    EXPECT_EQ(failure_of([] { throw std::runtime_error("out of memory"); }),
              sj<u8"out of memory">());
    EXPECT_EQ(failure_of([] {}), std::nullopt);
}

}  // namespace
}  // namespace sotsugyo
