// JSON mode: one frame for the start and one after every command, nothing else on the output.
#include <iostream>
#include <string>

#include "text/frame_json.h"
#include "text/line_input.h"
#include "text/long_line.h"
#include "text/modes.h"
#include "text/session.h"

namespace sotsugyo {

int run_json_mode(const Options& options, uint32_t seed, std::istream& in, std::ostream& out) {
    LineInput input(in);
    // A question takes the next line as its answer; the end of input answers no.
    const auto answer = [&input](const sjis&) {
        std::string line;
        return input.read_line(line) && line == "yes";
    };
    Session session(game_folders(options), answer);
    // False when the frame could not be written: nobody reads the game any more.
    const auto print_frame = [&] {
        out << frame_json(session.game, session.display) << '\n' << std::flush;
        session.display.clear_events();
        if (!out) std::cerr << "sotsugyo-text: the frames cannot be written\n";
        return static_cast<bool>(out);
    };

    session.start(seed, std::cerr);
    if (!print_frame()) return 1;
    std::string line;
    for (LineRead read; (read = input.read(line)) != LineRead::end;) {
        if (read == LineRead::line && line.empty()) continue;
        const bool closed = read == LineRead::line ? session.perform(parse_command(line), line)
                                                   : perform_long_line(session, input, line);
        if (!print_frame()) return 1;
        if (closed) break;
    }
    return 0;
}

}  // namespace sotsugyo
