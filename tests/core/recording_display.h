// The core tests' display: keeps what each control holds and writes down every box, sound,
// animation and snow frame the game asks for; no window, no picture decoding, no Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/display.h"

namespace sotsugyo::testing {

struct Event {
    enum class Kind { click, anime, music, message, ask };
    Kind kind;
    std::string text;  // UTF-8: the anime's name, the music's file or the box's text
    bool answer = false;
};

class RecordingDisplay : public Display {
  public:
    // `answer` is asked whenever the game shows a yes/no box.
    RecordingDisplay(std::filesystem::path folder, std::function<bool(const sjis&)> answer);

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
    void open_click() override { click_opened_ = true; }
    void play_click() override { record(Event::Kind::click); }
    void play_music(const std::string& file_name) override;
    void kiritu_anime() override { anime("kiritu"); }
    void kougeki_anime() override { anime("kougeki"); }
    void magic_anime() override { anime("magic"); }
    void dipura_anime() override { anime("dipura"); }
    void draw_snow(uint8_t frame) override { snow_frames_.push_back(frame); }

    // The player typing into the name box.
    void type_text(std::string_view utf8) { controls_.type_text(utf8); }

    const Controls& controls() const { return controls_; }
    const std::vector<Event>& events() const { return events_; }
    void clear_events() { events_.clear(); }
    bool click_opened() const { return click_opened_; }
    const std::vector<int>& snow_frames() const { return snow_frames_; }

  private:
    void anime(const char* name);
    void record(Event::Kind kind, std::string text = {}, bool answer = false);

    std::filesystem::path folder_;
    std::function<bool(const sjis&)> answer_;
    Controls controls_;
    std::vector<Event> events_;
    bool click_opened_ = false;
    std::vector<int> snow_frames_;
};

}  // namespace sotsugyo::testing
