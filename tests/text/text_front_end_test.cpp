// The text front end's own rules: command lines, options, JSON strings, bitmaps and presses.
#include <gtest/gtest.h>

#include <sstream>

#include "core/game_error.h"
#include "tests/core/harness.h"
#include "tests/core/sjis_bytes.h"
#include "text/command_line.h"
#include "text/frame_json.h"
#include "text/options.h"
#include "text/session.h"

namespace sotsugyo {
namespace {

using Verb = CommandLine::Verb;

// Each line with the verb and number it must parse to; a verb written without a number carries 1,
// and "enter" carries 13.
TEST(CommandLine, ParsesExactlyTheCommands) {
    const struct {
        const char* line;
        Verb verb;
        uint32_t number;
    } cases[] = {
        {"next", Verb::next, 1},
        {"enter", Verb::enter, 13},
        {"key 13", Verb::key, 13},
        {"key 0", Verb::key, 0},
        {"key 65535", Verb::key, 65535},
        {"attack", Verb::attack, 1},
        {"magic", Verb::magic, 1},
        {"stand", Verb::stand, 1},
        {"level-reset", Verb::level_reset, 1},
        {"full-reset", Verb::full_reset, 1},
        {"certificate", Verb::certificate, 1},
        {"about", Verb::about, 1},
        {"tick", Verb::tick, 1},
        {"tick 100000", Verb::tick, 100000},
        {"snow", Verb::snow, 1},
        {"snow 7", Verb::snow, 7},
        {"close", Verb::close, 1},
        // Not exactly a command: unknown.
        {"Next", Verb::unknown, 1},
        {"next ", Verb::unknown, 1},
        {" next", Verb::unknown, 1},
        {"key", Verb::unknown, 1},
        {"key 65536", Verb::unknown, 1},
        {"key -1", Verb::unknown, 1},
        {"key +13", Verb::unknown, 1},
        {"key 1 3", Verb::unknown, 1},
        {"tick 0", Verb::unknown, 1},
        {"tick 100001", Verb::unknown, 1},
        {"tick ", Verb::unknown, 1},
        {"tick  5", Verb::unknown, 1},
        {"snow x", Verb::unknown, 1},
        {"close now", Verb::unknown, 1},
        {"type", Verb::unknown, 1},
        {"tick 99999999999999999999", Verb::unknown, 1},
    };
    for (const auto& c : cases) {
        const CommandLine command = parse_command(c.line);
        EXPECT_EQ(command.verb, c.verb) << c.line;
        // An unknown line's number is left unchecked.
        if (c.verb != Verb::unknown) {
            EXPECT_EQ(command.number, c.number) << c.line;
        }
    }
}

// Exactly one blank after "type" is dropped, and everything after it is kept, further blanks
// included; "type " is still the type verb, with empty text.
TEST(CommandLine, TypeKeepsEverythingAfterOneBlank) {
    EXPECT_EQ(parse_command("type  two blanks ").text, " two blanks ");
    EXPECT_EQ(parse_command("type ").verb, Verb::type);
    EXPECT_EQ(parse_command("type ").text, "");
}

// Adds a program name as argv[0] and passes pointers into `args`, which stay valid while this call
// runs.
std::variant<Options, std::string> parse(std::vector<std::string> args) {
    args.insert(args.begin(), "sotsugyo-text");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return parse_options(static_cast<int>(argv.size()), argv.data());
}

// "--dir" is made absolute and normal: "/tmp/a/../b/" loses "a/.." and the trailing slash to
// become "/tmp/b".
TEST(Options, ReadsTheThreeOptions) {
    const auto parsed = parse({"--json", "--dir", "/tmp/a/../b/", "--seed", "4294967295"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.dir, "/tmp/b");
    // The seed takes the largest 32-bit unsigned value.
    EXPECT_EQ(o.seed, 4294967295u);

    const Options relative = std::get<Options>(parse({"--dir", "game"}));
    // A relative directory is taken from the current directory.
    EXPECT_EQ(relative.dir, std::filesystem::current_path() / "game");
    // Without "--seed" the seed stays empty.
    EXPECT_FALSE(relative.seed.has_value());

    // Leading zeros are allowed: "000000000042" reads as 42.
    EXPECT_EQ(std::get<Options>(parse({"--seed", "000000000042"})).seed, 42u);
}

// "--help" and "--version" end no parse; they set a flag in the Options, and any options before
// them are still read.
TEST(Options, HelpAndVersionAreRequestsBesideTheOthers) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        bool help;
        bool version;
    } cases[] = {
        {"none", {}, false, false},
        {"help", {"--help"}, true, false},
        {"version", {"--version"}, false, true},
        {"help after others", {"--json", "--seed", "1", "--help"}, true, false},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed));
        EXPECT_EQ(std::get<Options>(parsed).help, c.help) << c.what;
        EXPECT_EQ(std::get<Options>(parsed).version, c.version) << c.what;
    }
    // An unknown option still makes the parse return an error message, even after "--help".
    EXPECT_TRUE(std::holds_alternative<std::string>(parse({"--help", "--bogus"})));
}

// Each of these yields an error message: a missing value, a negative seed, 4294967296 (one past
// the largest), trailing letters, empty values, an option name with more letters, and a bare
// argument.
TEST(Options, RefusesBadOnes) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--seed"},
                                                                  {"--seed", "-1"},
                                                                  {"--seed", "4294967296"},
                                                                  {"--seed", "1x"},
                                                                  {"--seed", ""},
                                                                  {"--dir"},
                                                                  {"--dir", ""},
                                                                  {"--jsonx"},
                                                                  {"extra"}}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parse(args))) << args[0];
    }
}

TEST(JsonString, EscapesAndReplaces) {
    EXPECT_EQ(json_string("a\"b\\c\r\n\t\x01"), R"("a\"b\\c\r\n\t\u0001")");
    // Valid UTF-8 passes through as it is.
    EXPECT_EQ(json_string("卒業"), std::string("\"") + "卒業" + "\"");
    // The byte 0xFF, not valid UTF-8, becomes U+FFFD, whose UTF-8 is EF BF BD.
    EXPECT_EQ(json_string("\xFF"), "\"\xEF\xBF\xBD\"");
}

// At the first scene each of these lines aims at a control that is disabled or hidden, so the
// frame JSON of game and display must be the same before and after.
TEST(Session, PressesOfDisabledOrHiddenControlsDoNothing) {
    testing::ProgramFolder folder;
    Session session(folder.path(), [](const sjis&) { return false; });
    session.start(1, std::cerr);
    for (const char* line :
         {"attack", "magic", "stand", "certificate", "enter", "key 13", "type x"}) {
        const std::string before = frame_json(session.game, session.display);
        session.perform(parse_command(line), line);
        EXPECT_EQ(frame_json(session.game, session.display), before) << line;
    }
}

// An unknown line leaves one event of kind unknown that carries the line as it was typed, and the
// game stays at scene 0.
TEST(Session, UnknownLinesAreReportedAndChangeNothing) {
    testing::ProgramFolder folder;
    Session session(folder.path(), [](const sjis&) { return false; });
    session.start(1, std::cerr);
    session.perform(parse_command("jump"), "jump");
    ASSERT_EQ(session.display.events().size(), 1u);
    EXPECT_EQ(session.display.events()[0].kind, Event::Kind::unknown);
    EXPECT_EQ(session.display.events()[0].text, "jump");
    EXPECT_EQ(session.game.state().scene, 0);
}

TEST(Session, ErrorsBecomeTheErrorBoxWithItsFullStop) {
    // A folder without my.dat makes the start fail, and the failure becomes one error event with
    // the message's full stop.
    testing::ProgramFolder folder(std::nullopt);
    Session session(folder.path(), [](const sjis&) { return false; });
    session.start(1, std::cerr);
    ASSERT_EQ(session.display.events().size(), 1u);
    EXPECT_EQ(session.display.events()[0].kind, Event::Kind::error);
    EXPECT_EQ(session.display.events()[0].text, "ﾌｧｲﾙが見つかりません.");
    // error_box_text leaves each of these as it is: a text ending in a parenthesis, one in a full
    // stop, one in an exclamation mark, and the empty text.
    EXPECT_EQ(to_utf8(error_box_text(sj<u8"I/O ｴﾗｰ (5)">())), "I/O ｴﾗｰ (5)");
    EXPECT_EQ(error_box_text("done."_sjis), "done."_sjis);
    EXPECT_EQ(error_box_text("x!"_sjis), "x!"_sjis);
    EXPECT_EQ(error_box_text(""_sjis), ""_sjis);
}

// Only a save that exists and fails to load is renamed to my.dat.unread, and it is told as one
// line on the notice stream; a good file and a missing one are told nothing.
TEST(Session, AKeptUnreadFileIsToldInOneLine) {
    const struct {
        const char* name;
        std::optional<std::string> save;
        bool told;
    } cases[] = {
        {"a file that loads", testing::kFreshSave, false},
        {"a file with a bad number", "head\r\n12abc\r\n", true},
        {"no file", std::nullopt, false},
    };
    for (const auto& c : cases) {
        testing::ProgramFolder folder(c.save);
        Session session(folder.path(), [](const sjis&) { return false; });
        std::ostringstream notices;
        session.start(1, notices);
        EXPECT_EQ(notices.str(),
                  c.told ? "sotsugyo-text: my.dat could not be read; it is kept as " +
                               (folder.path() / "my.dat.unread").string() +
                               ", and the close writes a new my.dat but leaves my.dat.bak as it "
                               "is\n"
                         : "")
            << c.name;
    }
}

}  // namespace
}  // namespace sotsugyo
