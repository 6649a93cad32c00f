// The measurements made inside the game's window, one a run of bench_game_window; each prints its
// samples. The window has been built as the game builds it and shown.
#pragma once

#include <string>
#include <vector>

#include "bench/driver.h"

namespace sotsugyo::bench {

using Arguments = std::vector<std::string>;

// Idle processor time at the start screen, in a battle or in the snow.
int measure_game_idle(ui::TForm1& form, Driver& driver, const Arguments& args);
// Memory before the music and two seconds after it starts.
int measure_music_memory(ui::TForm1& form, Driver& driver, const Arguments& args);
// The window thread's time for the press that starts the music, and for an ordinary press.
int measure_music_press(ui::TForm1& form, Driver& driver, const Arguments& args);
// Instructions of the status tick's handler; for callgrind.
int count_tick_instructions(ui::TForm1& form, Driver& driver, const Arguments& args);
// From a press's click to the click in the mixer's output.
int measure_click_latency(ui::TForm1& form, Driver& driver, const Arguments& args);
// The wall time of each animation with its frames held.
int measure_animations(ui::TForm1& form, Driver& driver, const Arguments& args);

}  // namespace sotsugyo::bench
