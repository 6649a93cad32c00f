/*
 * Spawns a command with its standard output piped back, collects everything it prints, then reaps
 * it. The spawn time is set in this process's environment just before the spawn, so the child
 * inherits it, and the same value starts the wall time.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "bench/process_probe.h"

extern char** environ;

namespace sotsugyo::bench {

Finished run_child(const std::vector<std::string>& command, const std::string& input) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child keeps the pipe open only through descriptor 1, so end-of-file arrives once it
    // exits.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (!input.empty())
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    Finished finished;
    pid_t pid = 0;
    const int64_t spawned = monotonic_ns();
    setenv(kSpawnedAtVariable, std::to_string(spawned).c_str(), 1);
    // argv[0] is taken as a path; PATH is not searched.
    const int failure = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must close first, or read would never see end-of-file.
    close(out[1]);
    if (failure != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + command.front());
    }
    char buffer[4096];
    // Reading before waitpid stops a child that fills the pipe from blocking forever.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        finished.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    finished.wall_ns = monotonic_ns() - spawned;
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

}  // namespace sotsugyo::bench
