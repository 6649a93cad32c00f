// The game's words for each kind of refused file operation, and the number for the rest.
#include <gtest/gtest.h>

#include "core/io_error_text.h"

namespace sotsugyo {
namespace {

using platform::Failure;
using platform::FailureKind;

TEST(IoErrorText, EachKindHasItsWordsOrShowsTheNumber) {
    const struct {
        Failure failure;
        sjis text;
    } cases[] = {
        {{FailureKind::not_found, 2}, sj<u8"ﾌｧｲﾙが見つかりません">()},
        {{FailureKind::bad_name, 20}, sj<u8"不正なﾌｧｲﾙ名です">()},
        {{FailureKind::bad_name, 36}, sj<u8"不正なﾌｧｲﾙ名です">()},
        {{FailureKind::too_many_open_files, 24}, sj<u8"ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます">()},
        {{FailureKind::denied, 13}, sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">()},
        {{FailureKind::denied, 1}, sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">()},
        {{FailureKind::too_big, 27}, sj<u8"I/O ｴﾗｰ (27)">()},
        {{FailureKind::other, 5}, sj<u8"I/O ｴﾗｰ (5)">()},
        {{FailureKind::other, 28}, sj<u8"I/O ｴﾗｰ (28)">()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(io_error_text(c.failure), c.text)
            << static_cast<int>(c.failure.kind) << " " << c.failure.number;
}

TEST(IoErrorText, AKindAloneIsNumberedAsTheSystemNumbersIt) {
    for (const FailureKind kind :
         {FailureKind::not_found, FailureKind::bad_name, FailureKind::too_many_open_files,
          FailureKind::denied, FailureKind::too_big, FailureKind::other})
        EXPECT_EQ(io_error_text(kind), io_error_text(platform::failure_of(kind)))
            << static_cast<int>(kind);
}

// A refusal inside the operation comes out as the game's failure with the game's text; what the
// operation gives back passes through.
TEST(IoErrorText, OperationsFailWithTheGamesText) {
    EXPECT_EQ(with_game_io_texts([] { return 7; }), 7);
    try {
        with_game_io_texts([] { throw platform::SystemError({FailureKind::other, 5}); });
        ADD_FAILURE() << "no failure";
    } catch (const GameError& error) {
        EXPECT_EQ(error.message(), sj<u8"I/O ｴﾗｰ (5)">());
    }
}

}  // namespace
}  // namespace sotsugyo
