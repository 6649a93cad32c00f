// Every text reaches the terminal through visible_text, so that no stored byte can steer it.
#include "text/terminal_screen.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "text/terminal_keys.h"
#include "text/visible_text.h"

namespace sotsugyo {
namespace {

// Shift-JIS text is converted to UTF-8 before the control-character filter.
std::string shown(const sjis& text) {
    return visible_text(to_utf8(text));
}

// Twenty cells between brackets, rounded down in 64-bit arithmetic so that progress times the
// width cannot overflow. For example, 37 of 100 gives 740 / 100 = 7 '#' followed by 13 '.'.
std::string gauge(int32_t progress, int32_t maximum) {
    constexpr int kWidth = 20;
    const int filled = static_cast<int>(int64_t{progress} * kWidth / maximum);
    // Filled in place: operator+ on temporaries trips a false -Wrestrict in GCC 12.
    std::string bar(kWidth + 2, '.');
    bar.front() = '[';
    std::fill_n(bar.begin() + 1, filled, '#');
    bar.back() = ']';
    return bar;
}

// What the window's button of a key reads while it takes presses; nothing while it is disabled.
std::optional<std::string> live_caption(const TerminalKey& key, const Controls& c) {
    using Verb = CommandLine::Verb;
    // An enabled button shows its caption as the game last set it, filtered like any other text.
    const auto caption = [](const ButtonView& b) {
        return b.enabled ? std::optional(shown(b.caption)) : std::nullopt;
    };
    switch (key.verb) {
        case Verb::next: return caption(c.next_b);
        case Verb::attack: return caption(c.kougeki_b);
        case Verb::magic: return caption(c.magic_b);
        case Verb::stand: return caption(c.kiritu_b);
        // The certificate button's state is kept only as a flag, so its fixed label stands in for
        // a caption.
        case Verb::certificate:
            return c.hatena_b_enabled ? std::optional<std::string>(key.label) : std::nullopt;
        // Menu keys and close give nothing here; the second row of the screen lists them.
        default: return std::nullopt;
    }
}

// Only the body goes through visible_text here; callers pass the title.
void show_box(const std::string& title, const std::string& utf8, std::ostream& out) {
    out << "\n  ┌ " << title << "\n  │ " << visible_text(utf8) << "\n  └ [OK]\n";
}

}  // namespace

// Events of the kinds click, anime, ask and unknown fall to the default case and print nothing.
void show_events(const std::vector<Event>& events, std::ostream& out) {
    for (const Event& e : events) {
        switch (e.kind) {
            // The error box reuses the window's title with " (error)" added, so both boxes look
            // alike apart from that mark.
            case Event::Kind::message: show_box(to_utf8(window_start().title), e.text, out); break;
            case Event::Kind::error:
                show_box(to_utf8(window_start().title) + " (error)", e.text, out);
                break;
            case Event::Kind::music: out << "  ♪ " << visible_text(e.text) << '\n'; break;
            case Event::Kind::certificate:
                out << "\n  ┌ 卒業証書\n  │ " << visible_text(e.text)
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

// The labels, the gauge and the snow line come first; then comes either the name prompt alone or
// two rows of keys. The prompt is left open, so the caller's line reader prints the newline when
// the input ends.
void show_screen(const Controls& c, std::ostream& out) {
    out << "\n────────────────────────────────────────\n"
        << shown(c.moji_l) << "\n\n"
        << shown(c.state_l) << '\n'
        << gauge(c.progress, c.maximum) << '\n';
    if (c.cg3_visible) out << "  ＊  ＊  雪が降っている  ＊  ＊\n";
    out << "────────────────────────────────────────\n";
    if (c.edit_l_visible) {
        // The whole line is the name, so no key works until it is entered.
        out << "  名前を入れて Enter (Ctrl-C: 終わる)\n名前> " << std::flush;
        return;
    }
    // The first row lists only the buttons that take presses now; keys with no live caption are
    // left out.
    for (const TerminalKey& k : kTerminalKeys)
        if (const auto caption = live_caption(k, c)) out << "  " << k.key << ": " << *caption;
    out << '\n';
    for (const TerminalKey& k : kTerminalKeys)
        if (k.menu) out << "  " << k.key << ": " << k.label;
    out << "\n> " << std::flush;
}

void show_question(const sjis& question, std::ostream& out) {
    out << "\n  ┌ 確認\n  │ " << shown(question) << "\n  └ はい(y) / いいえ(n)? " << std::flush;
}

// Lists every key in table order on one line, such as "  (n a m s c b r 0 q)".
void show_key_hint(std::ostream& out) {
    const char* separator = "  (";
    for (const TerminalKey& k : kTerminalKeys) {
        out << separator << k.key;
        separator = " ";
    }
    out << ")\n";
}

}  // namespace sotsugyo
