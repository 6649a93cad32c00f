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
    // False when the frame could not be written: nobody reads the game any more.
    const auto print_frame = [&] {
        out << frame_json(session.game, session.display) << '\n' << std::flush;
        session.display.clear_events();
        if (!out) std::cerr << "sotsugyo-text: the frames cannot be written\n";
        return static_cast<bool>(out);
    };

    session.start(seed);
    if (!print_frame()) return 1;
    std::string line;
    while (read_line(in, line)) {
        if (line.empty()) continue;
        const bool closed = session.perform(parse_command(line), line);
        if (!print_frame()) return 1;
        if (closed) break;
    }
    return 0;
}

}  // namespace sotsugyo
