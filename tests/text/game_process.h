// sotsugyo-text as a child process with its standard input and output as pipes: the tests that
// need the real program (its memory, its exit, a kill in the middle of a save) drive it here.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sotsugyo::testing {

// How the child ended.
struct ProcessEnd {
    int status = -1;     // as waitpid() reports it
    std::string errors;  // everything it wrote on standard error
    bool exited_with(int code) const;
    bool killed() const;
};

class GameProcess {
  public:
    // Starts `program` with `args`; `in_child` runs in the child just before the program
    // starts (to set a limit, say). Under the address sanitizer the child's quarantine of freed
    // memory is kept small, so that its memory figures are its own. SIGPIPE is ignored from then on
    // in this process, so that writing to a child that died is an error instead of the end of the
    // test.
    GameProcess(const std::string& program, const std::vector<std::string>& args,
                const std::function<void()>& in_child = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Writes all of `text`; false when the child no longer reads.
    bool send(std::string_view text);
    void close_input();

    // The next line of standard output, without its line feed; none when the output ended, or
    // after `patience_seconds` without a byte: the guard against a hang, not a measurement.
    std::optional<std::string> read_line(int patience_seconds = 300);

    // The memory the child holds now (VmRSS), and the most it has held since its program
    // started (VmHWM), in KiB; 0 once it is gone. (The system's count at the end of a child
    // would include what this process held when it forked.)
    long rss_kb() const { return memory_kb("VmRSS:"); }
    long peak_rss_kb() const { return memory_kb("VmHWM:"); }

    void kill();
    // Closes the input, reads what is left and waits for the end.
    ProcessEnd wait();

  private:
    // Reads what is ready on the two outputs, waiting up to `timeout_ms`; false when neither
    // can give more.
    bool pump(int timeout_ms);
    long memory_kb(const std::string& field) const;

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string out_buffer_;
    std::string errors_;
    std::optional<ProcessEnd> end_;
};

// sotsugyo-text --json on `folder` with `seed`.
std::vector<std::string> json_args(const std::string& folder, unsigned seed);

}  // namespace sotsugyo::testing
