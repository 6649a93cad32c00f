// Terminal mode: the labels, the enabled buttons with their keys, boxes as text.
#include <algorithm>
#include <iostream>
#include <string>

#include "modes.h"
#include "session.h"

namespace sotsugyo {
namespace {

// A carriage return starts a new line on the screen as in a label.
std::string on_screen(std::string utf8) {
    std::replace(utf8.begin(), utf8.end(), '\r', '\n');
    return utf8;
}

std::string shown(const sjis& text) {
    return on_screen(to_utf8(text));
}

std::string gauge(int32_t progress, int32_t maximum) {
    constexpr int kWidth = 20;
    const int filled = static_cast<int>(int64_t{progress} * kWidth / maximum);
    return "[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kWidth - filled), '.') + "]";
}

void show_events(const TextDisplay& display, std::ostream& out) {
    for (const Event& e : display.events()) {
        switch (e.kind) {
            case Event::Kind::message:
                out << "\n  ┌ ぽるてぃか\n  │ " << on_screen(e.text) << "\n  └ [OK]\n";
                break;
            case Event::Kind::error:
                out << "\n  ┌ ぽるてぃか (error)\n  │ " << e.text << "\n  └ [OK]\n";
                break;
            case Event::Kind::music: out << "  ♪ " << e.text << '\n'; break;
            case Event::Kind::certificate:
                out << "\n  ┌ 卒業証書\n  │ " << e.text
                    << "\n  │ 貴方は、文武の鍛練に励み、多くを学び頑張りました。\n"
                       "  │ ここに、本校の卒業を認めるものとする。\n  └\n";
                break;
            case Event::Kind::about:
                out << "\n  ┌ ＡＢＯＵＴ\n  │ "
                       "卒業ポイントを維持しつつ、いくつかの戦闘を乗り越えて、"
                       "無事卒業するのが目的だよ♪\n  └\n";
                break;
            default: break;
        }
    }
}

void show_screen(const Session& session, std::ostream& out) {
    const Controls& c = session.display.controls();
    out << "\n────────────────────────────────────────\n"
        << shown(c.moji_l) << "\n\n"
        << shown(c.state_l) << '\n'
        << gauge(c.progress, c.maximum) << '\n';
    if (c.cg3_visible) out << "  ＊  ＊  雪が降っている  ＊  ＊\n";
    out << "────────────────────────────────────────\n";
    const auto key = [&](const char* k, const ButtonView& b) {
        if (b.enabled) out << "  " << k << ": " << shown(b.caption);
    };
    key("n", c.next_b);
    key("a", c.kougeki_b);
    key("m", c.magic_b);
    key("s", c.kiritu_b);
    if (c.hatena_b_enabled) out << "  c: ？？？？";
    out << "\n  b: ＡＢＯＵＴ  r: ｌｖの初期化  0: 初期  q: 終わる\n";
    out << (c.edit_l_visible ? "名前> " : "> ") << std::flush;
}

}  // namespace

int run_terminal_mode(const Options& options, uint32_t seed, std::istream& in, std::ostream& out) {
    const auto answer = [&](const sjis& question) {
        out << "\n  ┌ 確認\n  │ " << shown(question) << "\n  └ はい(y) / いいえ(n)? " << std::flush;
        std::string line;
        return read_line(in, line) && (line == "y" || line == "yes");
    };
    Session session(options.dir, answer);
    session.start(seed);
    using Verb = CommandLine::Verb;
    std::string line;
    for (;;) {
        session.perform({Verb::tick, 1, {}}, "tick");
        show_events(session.display, out);
        session.display.clear_events();
        show_screen(session, out);
        if (!read_line(in, line)) break;
        CommandLine command;
        if (session.display.controls().edit_l_visible && line != "q") {
            session.perform({Verb::type, 1, line}, line);
            command = {Verb::enter, 13, {}};
        } else if (line == "n" || line.empty()) {
            command.verb = Verb::next;
        } else if (line == "a") {
            command.verb = Verb::attack;
        } else if (line == "m") {
            command.verb = Verb::magic;
        } else if (line == "s") {
            command.verb = Verb::stand;
        } else if (line == "c") {
            command.verb = Verb::certificate;
        } else if (line == "b") {
            command.verb = Verb::about;
        } else if (line == "r") {
            command.verb = Verb::level_reset;
        } else if (line == "0") {
            command.verb = Verb::full_reset;
        } else if (line == "q") {
            command.verb = Verb::close;
        } else {
            out << "  (n a m s c b r 0 q)\n";
            continue;
        }
        if (session.perform(command, line)) {
            show_events(session.display, out);
            return 0;
        }
    }
    out << '\n';
    return 0;
}

}  // namespace sotsugyo
