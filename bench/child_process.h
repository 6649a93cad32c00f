// Runs a program as a child process and keeps what it printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sotsugyo::bench {

// The child finds the monotonic time at which it was spawned in this environment variable.
inline constexpr char kSpawnedAtVariable[] = "SOTSUGYO_BENCH_SPAWNED_NS";

struct Finished {
    std::string output;   // standard output
    int status = -1;      // the exit status, or -1 when a signal ended it
    int64_t wall_ns = 0;  // from the spawn to the end, reaped
};

// Runs `command` (its first word a path) with `input` as standard input (empty: this process's own)
// and waits for it. Throws std::runtime_error when it cannot start.
Finished run_child(const std::vector<std::string>& command, const std::string& input = {});

}  // namespace sotsugyo::bench
