// Terminal mode through string streams: what it shows, what a line means, how it ends.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <sstream>

#include "tests/core/harness.h"
#include "tests/text/terminal_output.h"
#include "text/modes.h"

namespace sotsugyo {
namespace {

struct TerminalRun {
    int status;
    std::string output;
};

// Runs terminal mode with `input` as its whole input, so the end of the string is the end of
// input, and returns the exit status together with everything printed.
TerminalRun play(const std::filesystem::path& dir, const std::string& input) {
    Options options;
    options.dir = dir;
    std::istringstream in(input);
    std::ostringstream out;
    const int status = run_terminal_mode(options, 1, in, out);
    return {status, out.str()};
}

// A my.dat with the certificate unlocked and `name` as the last player's name.
std::string save_with_name(const std::string& name) {
    // Eight CRLF-ended lines: a head, four numbers, then three names, of which only the first is
    // set; the empty string before the first "\r\n" of the tail leaves the second and third names
    // empty.
    return "head\r\n0\r\n1\r\n100\r\n1\r\n" + name + "\r\n\r\n\r\n";
}

// Each stored name paired with what the certificate must show: C0 controls and DEL turn into a
// caret and a letter, the lone byte 0x80 into its code point in angle brackets, and even a line
// feed into ^J, since the name sits on one line.
const struct {
    const char* what;
    std::string stored;
    std::string shown;
} kControlNames[] = {
    {"title sequence", "\x1b]0;owned\x07", "^[]0;owned^G"},
    {"clear screen", "\x1b[2J", "^[[2J"},
    {"BEL", "a\x07z", "a^Gz"},
    {"NUL", std::string("a\0z", 3), "a^@z"},
    {"DEL", "a\x7fz", "a^?z"},
    {"byte 0x80", "a\x80z", "a<U+0080>z"},
    {"line feed", "a\nz", "a^Jz"},
};

// Each row gets a fresh folder, so no save written by one row's close reaches the next.
TEST(TerminalMode, ControlCharactersOfStoredNamesAreShownInCaretForm) {
    for (const auto& c : kControlNames) {
        testing::ProgramFolder folder(save_with_name(c.stored));
        // Three empty names take the stored ones; c shows the certificate with the name.
        const TerminalRun run = play(folder.path(), "n\n\n\n\nc\n");
        // On the certificate the name follows the class line "３年１組 ", so finding both together
        // shows the name was printed where the certificate prints it.
        EXPECT_NE(run.output.find("３年１組 " + c.shown), std::string::npos) << c.what;
        // nullopt means no raw control byte anywhere in the output, not only inside the name.
        EXPECT_EQ(testing::first_raw_control(run.output), std::nullopt) << c.what;
    }
}

TEST(TerminalMode, ControlCharactersOfTheFolderAreShownInTheErrorBox) {
    testing::ProgramFolder parent;
    // The folder name itself carries an escape sequence and a BEL, and it reaches the screen as
    // part of the path in the error message.
    const std::filesystem::path dir = parent.path() / "x\x1b[2J\x07y";
    std::filesystem::create_directory(dir);  // no cg/: the start fails on its first picture
    // A fresh save is written so that the first thing to fail is the missing picture.
    parent.write(dir / "my.dat", testing::kFreshSave);
    // With empty input the run ends right after the start fails.
    const TerminalRun run = play(dir, "");
    // The path in the message is the folder with "/cg/bak2.bmp" appended, its control bytes in
    // caret form, and the message ends in a full stop.
    EXPECT_NE(run.output.find("x^[[2J^Gy/cg/bak2.bmp は開けません."), std::string::npos)
        << run.output;
    EXPECT_EQ(testing::first_raw_control(run.output), std::nullopt);
}

TEST(TerminalMode, EveryLineInTheNameBoxIsTheName) {
    testing::ProgramFolder folder;
    // After "n" opens the name box, "q" is taken as a name, not as the close key; the end of input
    // then closes and saves.
    const TerminalRun run = play(folder.path(), "n\nq\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("次に好きな女性の名前を入力してね"), std::string::npos);
    // The save now starts with "sotsugyo" and the numbers 1, 1, 0, 1, then "q" as the first of
    // three names.
    EXPECT_EQ(folder.saved_bytes(), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\nq\r\n\r\n\r\n");
}

TEST(TerminalMode, EndOfInputClosesAsTheCloseBoxDoes) {
    testing::ProgramFolder folder;
    // The three lines after "n" fill the three names; the last "n" is read as a key, and then the
    // input ends.
    const TerminalRun run = play(folder.path(), "n\n山田\n花子\n太郎\nn\n");
    EXPECT_EQ(run.status, 0);
    // The close asks its question exactly once, even though it was reached through the end of
    // input.
    EXPECT_EQ(testing::occurrences(run.output, "卒業式すき？"), 1);
    EXPECT_NE(run.output.find("きっと好きになるよ！"), std::string::npos);
    // The names are saved as Shift_JIS bytes, not as the UTF-8 they were typed in.
    EXPECT_EQ(folder.saved_bytes(), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\n" + sj<u8"山田">().bytes() +
                                        "\r\n" + sj<u8"花子">().bytes() + "\r\n" +
                                        sj<u8"太郎">().bytes() + "\r\n");
}

TEST(TerminalMode, KeyQClosesAndAsks) {
    testing::ProgramFolder folder;
    // "q" closes and asks; "y" answers the question, and nothing more is read.
    const TerminalRun run = play(folder.path(), "q\ny\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("だよね"), std::string::npos);
    // No name was entered, so all three name lines are empty.
    EXPECT_EQ(folder.saved_bytes(), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\n\r\n\r\n\r\n");
}

TEST(TerminalMode, RefusedSaveAtTheEndOfInputExitsWithOne) {
    const struct {
        const char* input;
        // How many times both the question and the access-denied message must appear in one run.
        int questions;
    } cases[] = {
        {"", 1},
        // A refused q goes back to the game; the end of input then tries once more.
        {"q\ny\nn\n", 2},
    };
    // In both cases the save is read-only, so every attempt to write it fails and the file keeps
    // its fresh contents.
    for (const auto& c : cases) {
        testing::ProgramFolder folder;
        ::chmod(folder.save_file().c_str(), 0444);
        const TerminalRun run = play(folder.path(), c.input);
        // A close whose save is refused ends the run with status 1.
        EXPECT_EQ(run.status, 1) << c.input;
        EXPECT_EQ(testing::occurrences(run.output, "卒業式すき？"), c.questions) << c.input;
        EXPECT_EQ(testing::occurrences(run.output, "ﾌｧｲﾙへのｱｸｾｽが拒否されました."), c.questions)
            << c.input;
        EXPECT_EQ(folder.saved_bytes(), testing::kFreshSave) << c.input;
    }
}

TEST(TerminalMode, OtherLinesShowTheKeys) {
    testing::ProgramFolder folder;
    // "x" is no key, so the list of keys is printed along with a bar of twenty dots.
    const TerminalRun run = play(folder.path(), "x\n");
    EXPECT_NE(run.output.find("(n a m s c b r 0 q)"), std::string::npos);
    EXPECT_NE(run.output.find("[....................]"), std::string::npos);
}

}  // namespace
}  // namespace sotsugyo
