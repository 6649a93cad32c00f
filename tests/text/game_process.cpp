// fork() and execv() with three pipes; poll() keeps both outputs drained so that the child
// never waits on a full pipe of diagnostics while the test waits on its frames.
#include "tests/text/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace sotsugyo::testing {

// WEXITSTATUS means something only after a normal exit, so WIFEXITED is checked first; the status
// of -1 left when wait() never ran matches no code.
bool ProcessEnd::exited_with(int code) const {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool ProcessEnd::killed() const {
    return WIFSIGNALED(status);
}

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::function<void()>& in_child) {
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    // The pipes are close-on-exec, so the child's execv drops every original end; the dup2()
    // copies onto 0, 1 and 2 do not carry that flag and are the only ends the program keeps.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    // In the child. An ignored SIGPIPE would pass through execv to the program, so the default is
    // put back before it starts.
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::signal(SIGPIPE, SIG_DFL);
        // A small quarantine, so that a sanitizer holding on to freed memory does not pass for
        // the program's own; it still catches a use after free.
        std::string options = "quarantine_size_mb=8";
        // An ASAN_OPTIONS already set keeps its options, with the quarantine joined after them.
        if (const char* given = std::getenv("ASAN_OPTIONS"))
            options = std::string(given) + ":" + options;
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
        if (in_child) in_child();
        // execv takes non-const pointers and a list ending in a null pointer; the strings live
        // until execv replaces the process.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The parent keeps only the write end of the input and the read ends of the outputs, so the
    // outputs reach their end once the child exits.
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
}

// If wait() never ran, the child is killed and reaped here so that none outlives the test; wait()
// has already closed the input.
GameProcess::~GameProcess() {
    if (!end_) {
        kill();
        wait();
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
}

// A write may take only part of the text or be cut by a signal; the loop goes on from where it
// stopped. With SIGPIPE ignored, a child that closed its input makes write() fail, and send
// returns false.
bool GameProcess::send(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(in_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void GameProcess::close_input() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
}

// Only outputs still open are polled, with one read of up to 64 KiB for each ready end. A read of
// 0, or an error other than EINTR, closes that end, so once both are closed pump returns false at
// once.
bool GameProcess::pump(int timeout_ms) {
    std::vector<pollfd> fds;
    if (out_ >= 0) fds.push_back({out_, POLLIN, 0});
    if (err_ >= 0) fds.push_back({err_, POLLIN, 0});
    if (fds.empty()) return false;
    const int ready = ::poll(fds.data(), fds.size(), timeout_ms);
    // A poll cut by a signal counts as progress, so callers try again.
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return false;
    for (const pollfd& p : fds) {
        if (p.revents == 0) continue;
        const bool output = p.fd == out_;
        char buffer[65536];
        const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
        if (n > 0) {
            (output ? out_buffer_ : errors_).append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(p.fd);
            (output ? out_ : err_) = -1;
        }
    }
    return true;
}

// Lines already buffered come first; pump fills out_buffer_, and errors_ on the side, until a line
// feed arrives. A last piece with no line feed stays in the buffer and is not returned.
std::optional<std::string> GameProcess::read_line(int patience_seconds) {
    for (;;) {
        const std::size_t end = out_buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = out_buffer_.substr(0, end);
            out_buffer_.erase(0, end + 1);
            return line;
        }
        if (out_ < 0 || !pump(patience_seconds * 1000)) return std::nullopt;
    }
}

// Scans /proc/<pid>/status word by word for the field name, colon included, and takes the number
// after it. Once the child is reaped the file is gone and the result is 0.
long GameProcess::memory_kb(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

void GameProcess::kill() {
    if (!end_ && pid_ > 0) ::kill(pid_, SIGKILL);
}

// The result is kept in end_, so later calls return it without waiting again. Both outputs are
// drained before waitpid so that the child never blocks on a full pipe; pump(-1) waits with no
// time limit.
ProcessEnd GameProcess::wait() {
    if (end_) return *end_;
    close_input();
    while (pump(-1)) {
    }
    ProcessEnd end;
    // waitpid is retried when a signal cuts it short.
    while (::waitpid(pid_, &end.status, 0) < 0 && errno == EINTR) {
    }
    end.errors = errors_;
    end_ = end;
    return end;
}

std::vector<std::string> json_args(const std::string& folder, unsigned seed) {
    return {"--json", "--dir", folder, "--seed", std::to_string(seed)};
}

}  // namespace sotsugyo::testing
