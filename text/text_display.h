// The display operations kept as plain values: what each control holds, and what happened.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/display.h"

namespace sotsugyo {

struct Event {
    enum class Kind { click, anime, music, message, ask, error, certificate, about, unknown };
    Kind kind;
    std::string text;  // UTF-8: the anime's name, the file, the box's text or the unknown line
    bool answer = false;
};

class TextDisplay : public Display {
  public:
    // `answer` is asked whenever the game shows a yes/no box.
    TextDisplay(std::filesystem::path folder, std::function<bool(const sjis&)> answer);

    void set_caption(Control control, const sjis& text) override {
        controls_.set_caption(control, text);
    }
    void set_enabled(Control control, bool enabled) override {
        controls_.set_enabled(control, enabled);
    }
    void set_visible(Control control, bool visible) override {
        controls_.set_visible(control, visible);
    }
    void set_left(Control control, int x) override { controls_.set_left(control, x); }
    void clear_edit_text() override { controls_.edit_l_text.clear(); }
    sjis edit_text() override { return controls_.edit_l_text; }
    void focus_edit() override {}
    void load_picture(Control control, const std::filesystem::path& file) override;
    void set_progress(int32_t progress) override { controls_.set_progress(progress); }
    void set_max(int32_t maximum) override { controls_.set_max(maximum); }
    void show_message(const sjis& text) override;
    bool ask_yes_no(const sjis& text) override;
    void open_click() override {}
    void play_click() override { record(Event::Kind::click); }
    void play_music(const std::string& file_name) override;
    void kiritu_anime() override { anime("kiritu"); }
    void kougeki_anime() override { anime("kougeki"); }
    void magic_anime() override { anime("magic"); }
    void dipura_anime() override { anime("dipura"); }
    void draw_snow(uint8_t) override {}

    // Typing into the name box, as Controls::type_text has it.
    void type_text(std::string_view utf8) { controls_.type_text(utf8); }

    // Outside the game's own operations: the error box, the secondary windows, a bad line.
    void show_error(const sjis& message);
    void record(Event::Kind kind, std::string text = {}, bool answer = false);

    const Controls& controls() const { return controls_; }
    const std::vector<Event>& events() const { return events_; }
    void clear_events() { events_.clear(); }

  private:
    // Only the animation's name is told.
    void anime(const char* name);

    std::filesystem::path folder_;
    std::function<bool(const sjis&)> answer_;
    Controls controls_;
    std::vector<Event> events_;
};

}  // namespace sotsugyo
