// Per-thread times come from /proc's schedstat, which counts nanoseconds; the per-thread utime of
// /proc/…/stat counts 10 ms ticks, too coarse for a thread that wakes every few milliseconds.
#include "bench/process_probe.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace sotsugyo::bench {
namespace {

// For example, {2 s, 500000000 ns} gives 2500 ms.
double ms_of(const timespec& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// timeval holds microseconds, so they are divided by 1e3.
double ms_of(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

}  // namespace

int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // tv_sec is widened to 64 bits before the multiply, so it cannot overflow a 32-bit time_t.
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double status_mib(const char* field) {
    const std::string prefix = std::string(field) + ':';
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024;
    return -1;
}

double process_cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // RUSAGE_SELF covers all threads of this process but not its children.
    return ms_of(usage.ru_utime) + ms_of(usage.ru_stime);
}

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return ms_of(t);
}

std::map<int, ThreadTime> thread_times() {
    std::map<int, ThreadTime> times;
    std::error_code error;
    // With the error_code form, an unreadable task directory yields an empty map rather than an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        double ns = 0;
        std::string name;
        // The first field of schedstat is the time spent on the CPU, in nanoseconds.
        if (!(schedstat >> ns) || !std::getline(comm, name)) continue;  // it ended meanwhile
        // Keyed by thread id, the task directory's name.
        times[std::stoi(task.path().filename().string())] = {name, ns / 1e6};
    }
    return times;
}

}  // namespace sotsugyo::bench
