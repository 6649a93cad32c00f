// The display operations kept as plain values: what each control holds, and what happened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display.h"

namespace sotsugyo {

struct ButtonView {
    sjis caption;
    bool enabled = false;
};

// The controls as the window definition creates them.
struct Controls {
    sjis moji_l = sj<u8"ゲームスタート">();
    sjis state_l = sj<u8"卒業ポイント">();
    int32_t progress = 30;
    int32_t maximum = 100;
    ButtonView next_b{sj<u8"すすむ">(), true};
    ButtonView kiritu_b{sj<u8"起立">(), false};
    ButtonView kougeki_b{sj<u8"攻撃">(), false};
    ButtonView magic_b{sj<u8"まほう">(), false};
    bool hatena_b_enabled = false;
    bool edit_l_visible = false;
    sjis edit_l_text;
    std::optional<std::string> cg_picture;  // relative to the program folder, "/" separators
    std::optional<std::string> cg2_picture;
    bool cg2_visible = true;
    int cg2_left = 0;
    bool cg3_visible = false;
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
