// sotsugyo-text: the game in a terminal, or driven line by line through JSON.
#include <unistd.h>

#include <iostream>
#include <variant>

#include "core/random.h"
#include "platform/environment.h"
#include "platform/file_size_limit.h"
#include "platform/time_of_day.h"
#include "text/interruptible_input.h"
#include "text/modes.h"
#include "text/usage.h"

int main(int argc, char** argv) {
    auto parsed = sotsugyo::parse_options(argc, argv);
    // A bad command line prints its one-line reason to standard error and exits with 2. The status
    // 1 below is kept for output that cannot be written.
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        std::cerr << "sotsugyo-text: " << *reason << '\n';
        return 2;
    }
    auto& options = std::get<sotsugyo::Options>(parsed);
    options.environment = sotsugyo::platform::environment_variable;
    if (options.help || options.version) {
        std::cout << (options.help ? sotsugyo::usage_text(options) : sotsugyo::version_text())
                  << std::flush;
        // The stream's state after the flush decides the status, so a help or version text that
        // could not be written exits with 1 rather than 0.
        return std::cout ? 0 : 1;
    }
    // A given --seed is used as it stands, 0 included, and only its absence falls back to the UTC
    // time of day.
    const uint32_t seed =
        options.seed ? *options.seed
                     : sotsugyo::seed_from_time_of_day(sotsugyo::platform::utc_time_of_day());
    sotsugyo::platform::let_writes_past_the_size_limit_fail();
    std::ios::sync_with_stdio(false);
    // JSON mode reads standard input as a plain stream. Terminal mode reads the descriptor through
    // InterruptibleInput, and its line reader then asks take_interrupt to tell a Ctrl-C from the
    // end of input.
    if (options.json) return sotsugyo::run_json_mode(options, seed, std::cin, std::cout);
    sotsugyo::InterruptibleInput terminal(STDIN_FILENO);
    std::istream in(&terminal);
    return sotsugyo::run_terminal_mode(options, seed, in, std::cout);
}
