// Input lines in bounded pieces, and long command lines answered as the whole line would be.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/core/harness.h"
#include "text/frame_json.h"
#include "text/line_input.h"
#include "text/long_line.h"
#include "text/session.h"

namespace sotsugyo {
namespace {

// Every long line below is built from the cap that LineInput uses, so the cases follow any change
// to it.
constexpr std::size_t kCap = kMaxLineBytes;

// What LineInput::read gives, call by call, up to the end of the input.
std::vector<std::pair<LineRead, std::string>> pieces_of(const std::string& input) {
    // Each call's result and piece are recorded but the end itself is not, so an empty input gives
    // an empty list.
    std::istringstream in(input);
    LineInput lines(in);
    std::vector<std::pair<LineRead, std::string>> out;
    std::string piece;
    for (LineRead read; (read = lines.read(piece)) != LineRead::end;) out.emplace_back(read, piece);
    return out;
}

TEST(LineInput, LongLinesComeInPiecesOfTheCap) {
    using R = LineRead;
    const std::string full(kCap, 'x');
    // A CR is dropped only right before an LF; elsewhere it stays in the line. A line of exactly
    // the cap is still a line. One byte more makes the first kCap bytes a long_line and the rest
    // the next piece, and in "the cap and a CR" the CR is that byte, which leaves an empty line.
    const struct {
        const char* name;
        std::string input;
        std::vector<std::pair<LineRead, std::string>> pieces;
    } cases[] = {
        {"short lines, a CR before the LF, an empty line, no final LF",
         "a\nb\r\n\nc\rd\ne",
         {{R::line, "a"}, {R::line, "b"}, {R::line, ""}, {R::line, "c\rd"}, {R::line, "e"}}},
        {"exactly the cap", full + "\nz\n", {{R::line, full}, {R::line, "z"}}},
        {"exactly the cap at the end of input", full, {{R::line, full}}},
        {"one byte more", full + "y\n", {{R::long_line, full}, {R::line, "y"}}},
        {"the cap and a CR", full + "\r\n", {{R::long_line, full}, {R::line, ""}}},
        {"two pieces and a bit, no final LF",
         full + full + "tail",
         {{R::long_line, full}, {R::long_line, full}, {R::line, "tail"}}},
        {"NUL bytes are kept", std::string("a\0b\n", 4), {{R::line, std::string("a\0b", 3)}}},
    };
    for (const auto& c : cases) EXPECT_EQ(pieces_of(c.input), c.pieces) << c.name;
}

// read_line keeps the first kCap bytes and drops the rest up to the line feed: of 3 * kCap + 7
// bytes only kCap remain, and the next call gives "next".
TEST(LineInput, ReadLinePassesOverTheRestOfALongLine) {
    std::istringstream in(std::string(3 * kCap + 7, 'x') + "\nnext\n");
    LineInput lines(in);
    std::string line;
    ASSERT_TRUE(lines.read_line(line));
    EXPECT_EQ(line, std::string(kCap, 'x'));
    ASSERT_TRUE(lines.read_line(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(lines.read_line(line));
}

// Plays `line` after the steps `before`, once whole through parse_command (the way every line was
// once taken) and once through the pieces of LineInput, and returns both frames.
std::pair<std::string, std::string> both_ways(const std::vector<std::string>& before,
                                              const std::string& line) {
    // Each way gets its own folder and session, so their saves cannot meet; both sessions get the
    // same callback, which returns false.
    testing::ProgramFolder whole_folder, pieces_folder;
    Session whole(whole_folder.path(), [](const sjis&) { return false; });
    Session pieces(pieces_folder.path(), [](const sjis&) { return false; });
    for (Session* s : {&whole, &pieces}) {
        s->start(1, std::cerr);
        for (const std::string& step : before) s->perform(parse_command(step), step);
        // The events of the earlier steps are dropped, so each frame shows only what the line did.
        s->display.clear_events();
    }
    whole.perform(parse_command(line), line);

    // Every line given here must pass the cap, since the first read has to be a long_line.
    std::istringstream in(line + "\nnext\n");
    LineInput input(in);
    std::string first;
    EXPECT_EQ(input.read(first), LineRead::long_line);
    // perform_long_line starts from the first piece and reads the later pieces from input itself.
    perform_long_line(pieces, input, first);
    std::string after;
    EXPECT_EQ(input.read(after), LineRead::line);
    EXPECT_EQ(after, "next");  // the long line was read to its end, and no further

    std::string whole_frame = frame_json(whole.game, whole.display);
    std::string pieces_frame = frame_json(pieces.game, pieces.display);
    // The folders differ only in name.
    const std::string w = whole_folder.path().string(), p = pieces_folder.path().string();
    // Every occurrence of the pieces folder's path is replaced by the whole folder's, so the two
    // frames can be compared byte for byte.
    for (std::size_t at; (at = pieces_frame.find(p)) != std::string::npos;)
        pieces_frame.replace(at, p.size(), w);
    return {whole_frame, pieces_frame};
}

TEST(LongLine, ValidLongCommandsGiveTheFrameOfTheWholeLine) {
    const std::string refused(kCap, '\x01');  // control characters: typed, and refused
    // The zeros run 100 bytes past the cap, so the first piece holds only the command and zeros,
    // and the digits after them come in a later piece.
    const std::string zeros(kCap + 100, '0');
    // In the first case, "type " and kCap - 7 control bytes fill kCap - 2 bytes, so the first
    // piece ends two bytes into a three-byte character. In the third case they fill kCap - 1, so
    // the first escaped byte is the last byte of the piece.
    const struct {
        const char* name;
        std::vector<std::string> before;
        std::string line;
    } cases[] = {
        {"a character cut by the end of the first piece",
         {"next"},
         "type " + std::string(kCap - 7, '\x01') + "あいう"},
        {"a four-byte character cut, then kana", {"next"}, "type " + refused + "\U0001F600ｱｲ"},
        {"a lead byte with no character after it",
         {"next"},
         "type " + std::string(kCap - 6, '\x01') + "\xE3\x81" + "ab"},
        {"text spread over three pieces", {"next"}, "type " + refused + refused + "山田"},
        {"a name box that is already full", {"next", "type 123456789012"}, "type " + refused + "x"},
        {"a key with a long run of zeros", {"next", "type a"}, "key " + zeros + "13"},
        {"ticks with a long run of zeros", {}, "tick " + zeros + "5"},
        {"a key of zero spelt long", {"next"}, "key " + zeros},
    };
    // Each case compares the frame built from the pieces with the frame of the whole line.
    for (const auto& c : cases) {
        const auto [whole, pieces] = both_ways(c.before, c.line);
        EXPECT_EQ(pieces, whole) << c.name;
    }
}

TEST(LongLine, AnyOtherLongLineIsUnknownAndShowsItsStart) {
    // Built from three-byte characters until it passes the cap by at least 10 bytes. The shown
    // start is kCap / 3 * 3 bytes, the whole characters that fit: a cap of 10 would give 9.
    const std::string kana_run = [] {
        std::string s;
        while (s.size() < kCap + 10) s += "あ";
        return s;
    }();
    // Each line here is shown by its first kCap bytes, cut back to the last whole character.
    // Unlike the valid cases above, these end with zeros alone, with twenty more digits, or with a
    // blank and a number.
    const struct {
        const char* name;
        std::string line;
        std::string shown;
    } cases[] = {
        {"a word and blanks", "next" + std::string(kCap, ' '), "next" + std::string(kCap - 4, ' ')},
        {"three-byte characters, the last one cut", kana_run, kana_run.substr(0, kCap / 3 * 3)},
        {"ticks of zero", "tick " + std::string(kCap, '0'), "tick " + std::string(kCap - 5, '0')},
        {"a number too long after its zeros",
         "snow " + std::string(kCap, '0') + std::string(20, '1'),
         "snow " + std::string(kCap - 5, '0')},
        {"a blank after the zeros", "key " + std::string(kCap, '0') + " 13",
         "key " + std::string(kCap - 4, '0')},
    };
    for (const auto& c : cases) {
        testing::ProgramFolder folder;
        Session session(folder.path(), [](const sjis&) { return false; });
        session.start(1, std::cerr);
        std::istringstream in(c.line + "\nnext\n");
        LineInput input(in);
        std::string first;
        ASSERT_EQ(input.read(first), LineRead::long_line) << c.name;
        EXPECT_FALSE(perform_long_line(session, input, first)) << c.name;
        ASSERT_EQ(session.display.events().size(), 1u) << c.name;
        EXPECT_EQ(session.display.events()[0].kind, Event::Kind::unknown) << c.name;
        EXPECT_TRUE(session.display.events()[0].text == c.shown) << c.name;
        // An unknown line leaves the game in scene 0.
        EXPECT_EQ(session.game.state().scene, 0) << c.name;
        std::string after;
        // read_line must give "next", so the whole of the long line was consumed and nothing after
        // it.
        EXPECT_TRUE(input.read_line(after) && after == "next") << c.name;
    }
}

}  // namespace
}  // namespace sotsugyo
