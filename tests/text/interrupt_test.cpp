// Ctrl-C in terminal mode: SIGINT reaches the wait for a line and closes as the close box does.
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <istream>
#include <thread>

#include "tests/core/harness.h"
#include "tests/text/terminal_output.h"
#include "text/interruptible_input.h"
#include "text/modes.h"

namespace sotsugyo {
namespace {

// The write end can be closed early to give the reader its end of input; closing sets it to -1, so
// the destructor does not close it twice.
class Pipe {
  public:
    Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
    ~Pipe() {
        close_writing();
        ::close(ends_[0]);
    }
    int read_end() const { return ends_[0]; }
    // The check expects the whole text to go in one write().
    void write(const std::string& text) const {
        EXPECT_EQ(::write(ends_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void close_writing() {
        if (ends_[1] >= 0) ::close(ends_[1]);
        ends_[1] = -1;
    }

  private:
    int ends_[2] = {-1, -1};
};

// An interrupt is reported as the end of input once, and the lines behind it are still there to
// read.
TEST(InterruptibleInput, AnInterruptReadsAsTheEndOnceThenTheInputGoesOn) {
    EXPECT_FALSE(take_interrupt());  // nothing catches SIGINT yet
    Pipe pipe;
    InterruptibleInput input(pipe.read_end());
    std::istream in(&input);
    std::string line;

    pipe.write("first\n");
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "first");

    pipe.write("second\n");
    // Both signals arrive before the read, so the interrupt is seen while "second" is still
    // waiting in the pipe.
    std::raise(SIGINT);
    std::raise(SIGINT);
    EXPECT_FALSE(std::getline(in, line));  // the interrupt goes before the waiting line
    EXPECT_TRUE(take_interrupt());
    EXPECT_FALSE(take_interrupt());  // two quick ones are one
    // The failed getline left the stream's fail state set; it must be cleared before the stream
    // reads again.
    in.clear();
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "second");

    // Closing the write end gives a real end of input, which take_interrupt does not report.
    pipe.close_writing();
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_FALSE(take_interrupt());  // the real end
}

TEST(InterruptibleInput, GivesTheHandlerBackWhenDone) {
    struct sigaction before {};
    ::sigaction(SIGINT, nullptr, &before);
    {
        Pipe pipe;
        InterruptibleInput input(pipe.read_end());
        struct sigaction during {};
        ::sigaction(SIGINT, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
        // With no SA_RESTART, a read or poll waiting when SIGINT arrives is not restarted by the
        // system.
        EXPECT_EQ(during.sa_flags & SA_RESTART, 0);
    }
    struct sigaction after {};
    ::sigaction(SIGINT, nullptr, &after);
    // Once the InterruptibleInput is destroyed, SIGINT has its earlier handler again.
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_FALSE(take_interrupt());
}

// Terminal mode in a thread of its own, reading a pipe, as a player at a terminal.
class TerminalGame {
  public:
    // Members are built in order of declaration: output first, then pipe_, input_ on its read end,
    // the streams on those, and last the thread that uses them all.
    explicit TerminalGame(const testing::ProgramFolder& folder)
        : input_(pipe_.read_end()), in_(&input_), out_(&output) {
        Options options;
        options.dir = folder.path();
        // options is copied into the thread; status_ is read only after a join.
        thread_ =
            std::thread([this, options] { status_ = run_terminal_mode(options, 1, in_, out_); });
    }
    ~TerminalGame() { end(); }

    void type(const std::string& line) const { pipe_.write(line + "\n"); }
    // Ctrl-C: SIGINT to the game's thread, which waits in poll() for the next line.
    void interrupt() { pthread_kill(thread_.native_handle(), SIGINT); }
    // Ctrl-D, and the game's exit status.
    int end() {
        // Closing the pipe is the end of input that the game reads as Ctrl-D; join waits until
        // run_terminal_mode returns.
        pipe_.close_writing();
        if (thread_.joinable()) thread_.join();
        return status_;
    }
    // Unlike end(), this leaves the input open, so it returns only once the game ends by itself.
    int status() {
        if (thread_.joinable()) thread_.join();
        return status_;
    }

    testing::WatchedOutput output;

  private:
    Pipe pipe_;
    InterruptibleInput input_;
    std::istream in_;
    std::ostream out_;
    std::thread thread_;
    int status_ = -1;
};

const char kQuestion[] = "卒業式すき？";
const char kRefused[] = "ﾌｧｲﾙへのｱｸｾｽが拒否されました.";

// The name typed before Ctrl-C is written to the save when the question is answered yes.
TEST(TerminalInterrupt, CtrlCClosesWithThisRunsNames) {
    testing::ProgramFolder folder;
    TerminalGame game(folder);
    game.type("n");
    game.type("山田");
    ASSERT_TRUE(game.output.wait_for("次に好きな女性の名前を入力してね"));
    game.interrupt();
    ASSERT_TRUE(game.output.wait_for(kQuestion));
    game.type("y");
    EXPECT_EQ(game.status(), 0);
    EXPECT_NE(game.output.text().find("だよね"), std::string::npos);
    // This run's name sits where a fresh save has its first empty line.
    EXPECT_EQ(folder.saved_bytes(),
              "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\n" + sj<u8"山田">().bytes() + "\r\n\r\n\r\n");
}

// At the question, a second interrupt counts as no; the game still exits with 0 and writes the
// save with empty names.
TEST(TerminalInterrupt, ASecondCtrlCAnswersNo) {
    testing::ProgramFolder folder;
    TerminalGame game(folder);
    ASSERT_TRUE(game.output.wait_for("> "));
    game.interrupt();
    ASSERT_TRUE(game.output.wait_for(kQuestion));
    game.interrupt();
    EXPECT_EQ(game.status(), 0);
    EXPECT_NE(game.output.text().find("きっと好きになるよ！"), std::string::npos);
    EXPECT_EQ(folder.saved_bytes(), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\n\r\n\r\n\r\n");
}

// A read-only save file makes the save fail when the answer is yes. The game shows the refusal and
// goes on, and once write access is back, a new Ctrl-C and yes save the file and exit with 0.
TEST(TerminalInterrupt, RefusedSaveGoesBackToTheGameUntilTheFolderIsFixed) {
    testing::ProgramFolder folder;
    ::chmod(folder.save_file().c_str(), 0444);
    TerminalGame game(folder);
    game.interrupt();
    ASSERT_TRUE(game.output.wait_for(kQuestion));
    game.type("y");
    ASSERT_TRUE(game.output.wait_for(kRefused));
    game.type("n");  // still playing
    ASSERT_TRUE(game.output.wait_for("まず貴方の本名を入力してね"));

    ::chmod(folder.save_file().c_str(), 0644);
    game.interrupt();
    ASSERT_TRUE(game.output.wait_for(kQuestion, 2));
    game.type("y");
    EXPECT_EQ(game.status(), 0);
    EXPECT_EQ(folder.saved_bytes(), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\n\r\n\r\n\r\n");
}

// The question is left unanswered and the input closed; the failed save leaves the file's fresh
// bytes as they were, and the refusal appears exactly once.
TEST(TerminalInterrupt, RefusedSaveAfterTheEndOfInputExitsWithOne) {
    testing::ProgramFolder folder;
    ::chmod(folder.save_file().c_str(), 0444);
    TerminalGame game(folder);
    game.interrupt();
    ASSERT_TRUE(game.output.wait_for(kQuestion));
    EXPECT_EQ(game.end(), 1);  // Ctrl-D answers no, and nothing is left to try again
    EXPECT_EQ(testing::occurrences(game.output.text(), kRefused), 1);
    EXPECT_EQ(folder.saved_bytes(), testing::kFreshSave);
}

}  // namespace
}  // namespace sotsugyo
