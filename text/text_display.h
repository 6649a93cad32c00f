// The display operations kept as plain values: what each control holds, and what happened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/display.h"
#include "core/window_start.h"

namespace sotsugyo {

// What each control the game addresses holds, starting as the window is created.
struct Controls {
    sjis moji_l = window_start().moji_l;
    sjis state_l = window_start().state_l;
    int32_t progress = window_start().progress;
    int32_t maximum = window_start().maximum;
    ButtonView next_b = window_start().next_b;
    ButtonView kiritu_b = window_start().kiritu_b;
    ButtonView kougeki_b = window_start().kougeki_b;
    ButtonView magic_b = window_start().magic_b;
    bool hatena_b_enabled = window_start().hatena_b.enabled;
    bool edit_l_visible = window_start().edit_l_visible;
    sjis edit_l_text;
    std::optional<std::string> cg_picture;  // relative to the program folder, "/" separators
    std::optional<std::string> cg2_picture;
    bool cg2_visible = window_start().cg2_visible;
    int cg2_left = 0;
    bool cg3_visible = window_start().cg3_visible;
};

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

    void set_caption(Control control, const sjis& text) override;
    void set_enabled(Control control, bool enabled) override;
    void set_visible(Control control, bool visible) override;
    void set_left(Control control, int x) override;
    void clear_edit_text() override { controls_.edit_l_text.clear(); }
    sjis edit_text() override { return controls_.edit_l_text; }
    void focus_edit() override {}
    void load_picture(Control control, const std::filesystem::path& file) override;
    void set_progress(int32_t progress) override;
    void set_max(int32_t maximum) override;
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

    // Typing into the name box: a character is refused when it has no code
    // page 932 form or would take the text over 12 bytes.
    void type_text(std::string_view utf8);

    // Outside the game's own operations: the error box, the secondary windows, a bad line.
    void show_error(const sjis& message);
    void record(Event::Kind kind, std::string text = {}, bool answer = false);

    const Controls& controls() const { return controls_; }
    const std::vector<Event>& events() const { return events_; }
    void clear_events() { events_.clear(); }

  private:
    // Every animation ends with the overlay hidden; only its name is told.
    void anime(const char* name);
    ButtonView* button(Control control);

    std::filesystem::path folder_;
    std::function<bool(const sjis&)> answer_;
    Controls controls_;
    std::vector<Event> events_;
};

}  // namespace sotsugyo
