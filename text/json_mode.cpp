// JSON mode: one frame for the start and one after every command, nothing else on the output.
#include <iostream>
#include <string>

#include "frame_json.h"
#include "modes.h"
#include "session.h"

namespace sotsugyo {

bool read_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

int run_json_mode(const Options& options, uint32_t seed, std::istream& in, std::ostream& out) {
    // A question takes the next line as its answer; the end of input answers no.
    const auto answer = [&in](const sjis&) {
        std::string line;
        return read_line(in, line) && line == "yes";
    };
    Session session(options.dir, answer);
    const auto print_frame = [&] {
        out << frame_json(session.game, session.display) << '\n' << std::flush;
        session.display.clear_events();
    };

    session.start(seed);
    print_frame();
    std::string line;
    while (read_line(in, line)) {
        if (line.empty()) continue;
        const bool closed = session.perform(parse_command(line), line);
        print_frame();
        if (closed) break;
    }
    return 0;
}

}  // namespace sotsugyo
