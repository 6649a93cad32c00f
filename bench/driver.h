// Plays the game's window forward as a player would, only faster: clicks on its buttons, names
// committed into the name box as an input method does, and the status tick run at once rather
// than waited for.
#pragma once

#include <cstdint>

#include "ui/form1.h"

namespace sotsugyo::bench {

// The scenes the measurements visit.
inline constexpr uint8_t kBattleScene = 7;  // the principal: the first battle
inline constexpr uint8_t kMusicScene = 39;  // the valedictory speech: its press starts the music
inline constexpr uint8_t kSnowScene = 44;   // the snow starts to fall, the music still playing

// The frame holds of the window's animations: as the game holds them, unless switched off.
class FrameHolds {
  public:
    ui::PictureEffects::Pause pause();
    bool held = true;
};

class Driver {
  public:
    Driver(ui::TForm1& form, FrameHolds& holds);

    // Shows the window and serves its events until the platform says it is on the screen.
    void show();
    // Clicks the button of that object name; its handler has run when this returns.
    void press(const char* button);
    // Runs the handler of the 50 ms status tick once, as its timer does.
    void tick();
    // Serves the window's events for that long.
    void wait(int milliseconds);

    // Plays on, frames not held, until the scene has begun (a battle then waits for commands).
    void drive_to(uint8_t scene);
    // Plays the scene on, frames not held, until すすむ is enabled.
    void finish_scene();

  private:
    // One move of the player: a name, a click of what the scene asks for, a status tick.
    void step(bool may_proceed);
    uint8_t scene() const;

    ui::TForm1& form_;
    FrameHolds& holds_;
};

}  // namespace sotsugyo::bench
