// sotsugyo-text: the game in a terminal, or driven line by line through JSON.
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <variant>

#include "core/random.h"
#include "text/interruptible_input.h"
#include "text/modes.h"
#include "text/usage.h"

namespace {

// Milliseconds since midnight, UTC: the seed a run takes when none is given.
uint32_t seed_from_clock() {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    return sotsugyo::seed_from_time_of_day(utc.tm_hour, utc.tm_min, utc.tm_sec,
                                           static_cast<int>(now.tv_usec / 1000));
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = sotsugyo::parse_options(argc, argv);
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        std::cerr << "sotsugyo-text: " << *reason << '\n';
        return 2;
    }
    auto& options = std::get<sotsugyo::Options>(parsed);
    options.environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (options.help || options.version) {
        std::cout << (options.help ? sotsugyo::usage_text(options) : sotsugyo::version_text())
                  << std::flush;
        return std::cout ? 0 : 1;
    }
    const uint32_t seed = options.seed ? *options.seed : seed_from_clock();
    // A file size limit then fails the save's write, reported as a full disk is, instead of
    // ending the program in the middle of the save.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    if (options.json) return sotsugyo::run_json_mode(options, seed, std::cin, std::cout);
    sotsugyo::InterruptibleInput terminal(STDIN_FILENO);
    std::istream in(&terminal);
    return sotsugyo::run_terminal_mode(options, seed, in, std::cout);
}
