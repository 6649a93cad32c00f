// What a process knows of itself: the clock the pair runner shares with it, its memory as the
// kernel counts it, and the processor time of the whole process and of each of its threads.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sotsugyo::bench {

// Nanoseconds of the monotonic clock, the same in every process of the machine.
int64_t monotonic_ns();

// A field of /proc/self/status in MiB: "VmHWM" (peak resident) or "VmRSS" (resident now).
double status_mib(const char* field);

// User plus system time of the whole process, all its threads, in milliseconds.
double process_cpu_ms();

// Processor time of the calling thread, in milliseconds.
double thread_cpu_ms();

// Run time of each live thread in milliseconds, by thread id, with the thread's name.
struct ThreadTime {
    std::string name;
    double ms;
};
std::map<int, ThreadTime> thread_times();

}  // namespace sotsugyo::bench
