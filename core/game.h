// The game: the state of a run, its saved progress and the handlers the window's events run.
#pragma once

#include <cstdint>

#include "display.h"
#include "random.h"
#include "state.h"

namespace sotsugyo {

class Game {
  public:
    explicit Game(Display& display) : display_(display) {}

    // Start and end of a run, and the two resets.
    void FormCreate(uint32_t seed);
    void FormClose();
    void Button1Click();
    void Button2Click();

    // The ceremony script.
    void next_bClick();
    void edit_lKeyDown(uint16_t key);

    // The battle commands.
    void kougeki_bClick();
    void magic_bClick();
    void kiritu_bClick();

    // The periodic rule check (every 50 ms) and the snow (every 300 ms).
    void Timer1Timer();
    void Timer2Timer();

    // The name line of the certificate.
    sjis certificate_name_line() const;

    RunState state;
    tmy my;

  private:
    void load_my();
    void save_my();
    void advance();
    void next_scene();
    void enable_commands(bool enabled);
    // Attacking or casting while everybody should stand costs one or two points.
    sjis scold(const sjis& teacher);

    Display& display_;
    Random random_;
};

}  // namespace sotsugyo
