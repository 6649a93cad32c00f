// Terminal mode: a line a key, the name box takes whole lines, and every way out closes the window.
#include <iostream>
#include <ostream>
#include <string>

#include "core/keys.h"
#include "text/interruptible_input.h"
#include "text/line_input.h"
#include "text/modes.h"
#include "text/session.h"
#include "text/terminal_keys.h"
#include "text/terminal_screen.h"

namespace sotsugyo {
namespace {

enum class Input { line, interrupt, end };

// The next line; a Ctrl-C gives no line but leaves the input open.
Input next_line(LineInput& in, std::string& line, std::ostream& out) {
    if (in.read_line(line)) return Input::line;
    out << '\n';  // the prompt's line was left open
    if (!take_interrupt()) return Input::end;
    in.stream().clear();
    return Input::interrupt;
}

}  // namespace

int run_terminal_mode(const Options& options, uint32_t seed, std::istream& stream,
                      std::ostream& out) {
    LineInput in(stream);
    // A Ctrl-C or the end of input while a question is open answers no.
    const auto answer = [&](const sjis& question) {
        show_question(question, out);
        std::string line;
        return next_line(in, line, out) == Input::line && (line == "y" || line == "yes");
    };
    Session session(game_folders(options), answer);
    session.start(seed, std::cerr);
    using Verb = CommandLine::Verb;
    std::string line;
    for (;;) {
        session.perform({Verb::tick, 1, {}}, "tick");
        show_events(session.display.events(), out);
        session.display.clear_events();
        show_screen(session.display.controls(), out);

        // The key q, a Ctrl-C and the end of input all close as the window's close box does.
        CommandLine command{Verb::close, 1, {}};
        if (next_line(in, line, out) == Input::line) {
            if (session.display.controls().edit_l_visible) {
                session.perform({Verb::type, 1, line}, line);
                command = {Verb::enter, kEnterKey, {}};
            } else if (const auto verb = terminal_key_verb(line)) {
                command.verb = *verb;
            } else {
                show_key_hint(out);
                continue;
            }
        }
        const bool closed = session.perform(command, line);
        if (closed || (command.verb == Verb::close && stream.eof())) {
            show_events(session.display.events(), out);
            // A save that failed with no input left to try again is no success.
            return closed ? 0 : 1;
        }
    }
}

}  // namespace sotsugyo
