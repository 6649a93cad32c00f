// The frame of the JSON-lines protocol, written member by member in one fixed order.
#include "text/frame_json.h"

#include <cstdio>

namespace sotsugyo {
namespace {

// Builds one JSON object; the caller closes nested objects itself.
class ObjectWriter {
  public:
    // The brace opens on construction and closes in the destructor, so each object ends where its
    // writer's scope ends; a nested writer needs its own block to close before the parent writes
    // its next key.
    explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
    ~ObjectWriter() { out_ += '}'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    // Writes the comma, quoted name and colon, then returns the output so the value can be
    // appended right after; that value must be written before the next key call.
    std::string& key(const char* name) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += json_string(name);
        out_ += ':';
        return out_;
    }
    void text(const char* name, std::string_view utf8) { key(name) += json_string(utf8); }
    // Converted to UTF-8 first, then escaped by json_string.
    void sjis_text(const char* name, const sjis& bytes) { text(name, to_utf8(bytes)); }
    void number(const char* name, long long value) { key(name) += std::to_string(value); }
    void boolean(const char* name, bool value) { key(name) += value ? "true" : "false"; }
    // An absent value is written as null, so the key is always present.
    void optional_text(const char* name, const std::optional<std::string>& value) {
        if (value)
            text(name, *value);
        else
            key(name) += "null";
    }

  private:
    std::string& out_;
    bool first_ = true;
};

const char* event_name(Event::Kind kind) {
    switch (kind) {
        case Event::Kind::click: return "click";
        case Event::Kind::anime: return "anime";
        case Event::Kind::music: return "music";
        case Event::Kind::message: return "message";
        case Event::Kind::ask: return "ask";
        case Event::Kind::error: return "error";
        case Event::Kind::certificate: return "certificate";
        case Event::Kind::about: return "about";
        case Event::Kind::unknown: return "unknown";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// Every event carries "event"; the other members depend on the kind, and click and about carry
// none.
void write_event(std::string& out, const Event& event) {
    ObjectWriter o(out);
    o.text("event", event_name(event.kind));
    switch (event.kind) {
        case Event::Kind::anime: o.text("name", event.text); break;
        case Event::Kind::music: o.text("file", event.text); break;
        case Event::Kind::message:
        case Event::Kind::error: o.text("text", event.text); break;
        case Event::Kind::ask:
            o.text("text", event.text);
            // The answer is the string "yes" or "no", not a JSON boolean.
            o.text("answer", event.answer ? "yes" : "no");
            break;
        case Event::Kind::certificate: o.text("name_line", event.text); break;
        case Event::Kind::unknown: o.text("line", event.text); break;
        case Event::Kind::click:
        case Event::Kind::about: break;
    }
}

void write_button(ObjectWriter& parent, const char* name, const ButtonView& b) {
    // The child writes into the parent's output right after the key, and its destructor closes it
    // before the parent's next key.
    ObjectWriter o(parent.key(name));
    o.sjis_text("caption", b.caption);
    o.boolean("enabled", b.enabled);
}

void write_state(std::string& out, const RunState& s) {
    ObjectWriter o(out);
    o.number("point", s.point);
    o.number("teki_hp", s.teki_hp);
    o.number("teki_max", s.teki_max);
    o.number("scene", s.scene);
    o.number("lv", s.lv);
    o.number("yuki_koma", s.yuki_koma);
    o.boolean("yuki_on", s.yuki_on);
    o.sjis_text("my_name", s.my_name);
    o.sjis_text("girl_name", s.girl_name);
    o.sjis_text("boy_name", s.boy_name);
    o.sjis_text("guest_name", s.guest_name);
}

void write_saved(std::string& out, const SavedRecord& my) {
    ObjectWriter o(out);
    o.sjis_text("head", my.head);
    o.number("play_count", my.play_count);
    o.number("save_lv", my.save_lv);
    o.number("clear", my.clear);
    o.number("kaisu", my.kaisu);
    o.sjis_text("last_my_name", my.last_my_name);
    o.sjis_text("last_girl_name", my.last_girl_name);
    o.sjis_text("last_boy_name", my.last_boy_name);
}

// Each braced block closes its nested object before the next key starts.
void write_controls(std::string& out, const Controls& c) {
    ObjectWriter o(out);
    {
        ObjectWriter l(o.key("moji_l"));
        l.sjis_text("caption", c.moji_l);
    }
    {
        ObjectWriter l(o.key("state_l"));
        l.sjis_text("caption", c.state_l);
    }
    {
        ObjectWriter g(o.key("state_l2"));
        g.number("progress", c.progress);
        g.number("max", c.maximum);
    }
    write_button(o, "next_b", c.next_b);
    write_button(o, "kiritu_b", c.kiritu_b);
    write_button(o, "kougeki_b", c.kougeki_b);
    write_button(o, "magic_b", c.magic_b);
    {
        ObjectWriter h(o.key("hatena_b"));
        h.boolean("enabled", c.hatena_b_enabled);
    }
    {
        ObjectWriter e(o.key("edit_l"));
        e.boolean("visible", c.edit_l_visible);
        e.sjis_text("text", c.edit_l_text);
    }
    {
        ObjectWriter p(o.key("cg"));
        p.optional_text("picture", c.cg_picture);
    }
    {
        ObjectWriter p(o.key("cg2"));
        p.optional_text("picture", c.cg2_picture);
        p.boolean("visible", c.cg2_visible);
        p.number("left", c.cg2_left);
    }
    {
        ObjectWriter p(o.key("cg3"));
        p.boolean("visible", c.cg3_visible);
    }
}

}  // namespace

std::string json_string(std::string_view utf8) {
    std::string out = "\"";
    for (std::string_view character : utf8_characters(utf8)) {
        const unsigned char c = static_cast<unsigned char>(character.front());
        // A one-byte piece with the high bit set cannot be a whole UTF-8 character, so it becomes
        // U+FFFD.
        if (character.size() == 1 && c >= 0x80) {
            out += "\xEF\xBF\xBD";  // a byte that is no UTF-8
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            // Valid multi-byte characters are copied without escaping.
            out += character;
        }
    }
    return out + "\"";
}

// Only reads the display; its events stay in it until the caller clears them.
std::string frame_json(const Game& game, const TextDisplay& display) {
    std::string out;
    {
        // A block of its own so the frame's closing brace is written before `out` is returned.
        ObjectWriter frame(out);
        std::string& events = frame.key("events");
        // The array is written by hand because ObjectWriter builds only objects.
        events += '[';
        bool first = true;
        for (const Event& event : display.events()) {
            if (!first) events += ',';
            first = false;
            write_event(events, event);
        }
        events += ']';
        // Fixed order: events, then state, saved record and controls.
        write_state(frame.key("state"), game.state());
        write_saved(frame.key("saved"), game.saved());
        write_controls(frame.key("controls"), display.controls());
    }
    return out;
}

}  // namespace sotsugyo
