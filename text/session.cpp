// Routes each command to its handler inside the one guard that turns a failure into the error box.
#include "text/session.h"

#include "core/game_error.h"
#include "core/unread_notice.h"

namespace sotsugyo {

Session::Session(GameFolders folders, std::function<bool(const sjis&)> answer)
    : display(folders.program, std::move(answer)), game(display, std::move(folders)) {}

// Runs the handler through failure_of. A failure becomes an error event on the display instead of
// leaving perform, and the result is true only when nothing failed.
template <typename Handler>
bool Session::guarded(Handler handler) {
    const auto failure = failure_of(handler);
    if (failure) display.show_error(*failure);
    return !failure;
}

// The notice is looked for even when the start failed and its error box was recorded.
void Session::start(uint32_t seed, std::ostream& notices) {
    guarded([&] { game.start(seed); });
    if (const auto notice = unread_notice(game)) notices << "sotsugyo-text: " << *notice << '\n';
}

// Button commands first check the display's own Controls, so a press of a disabled button or a
// hidden name box changes nothing and records nothing.
bool Session::perform(const CommandLine& command, std::string_view line) {
    using Verb = CommandLine::Verb;
    const Controls& c = display.controls();
    // Each of the `command.number` steps has a guard of its own, so one failing tick records its
    // error box and the remaining ticks still run; a number of 0 runs none.
    const auto repeat = [&](void (Game::*tick)()) {
        for (uint32_t i = 0; i < command.number; ++i) guarded([&] { (game.*tick)(); });
    };
    switch (command.verb) {
        case Verb::next:
            if (c.next_b.enabled) guarded([&] { game.proceed(); });
            return false;
        case Verb::enter:
        // Both verbs pass `command.number` as the key code, cut to 16 bits.
        case Verb::key:
            if (c.edit_l_visible)
                guarded([&] { game.name_box_key_down(static_cast<uint16_t>(command.number)); });
            return false;
        case Verb::type:
            // Typing only changes the name box's text in Controls, so it needs no guard.
            if (c.edit_l_visible) display.type_text(command.text);
            return false;
        case Verb::attack:
            if (c.kougeki_b.enabled) guarded([&] { game.attack(); });
            return false;
        case Verb::magic:
            if (c.magic_b.enabled) guarded([&] { game.cast_magic(); });
            return false;
        case Verb::stand:
            if (c.kiritu_b.enabled) guarded([&] { game.stand_up(); });
            return false;
        // The two resets are menu entries and run with no enabled check.
        case Verb::level_reset: guarded([&] { game.reset_level(); }); return false;
        case Verb::full_reset: guarded([&] { game.full_reset(); }); return false;
        case Verb::certificate:
            // The certificate and the about box only record an event and a click; the game's state
            // is left alone.
            if (c.hatena_b_enabled) {
                display.record(Event::Kind::certificate, to_utf8(game.certificate_name_line()));
                display.play_click();
            }
            return false;
        case Verb::about:
            display.record(Event::Kind::about);
            display.play_click();
            return false;
        case Verb::tick: repeat(&Game::status_tick); return false;
        case Verb::snow: repeat(&Game::snow_tick); return false;
        // Close is the one verb whose result depends on the game: when game.close() fails, its
        // error is recorded and false keeps the session running.
        case Verb::close: return guarded([&] { game.close(); });
        // The raw line is recorded so that the front end can show what was not understood.
        case Verb::unknown: display.record(Event::Kind::unknown, std::string(line)); return false;
    }
    return false;
}

}  // namespace sotsugyo
