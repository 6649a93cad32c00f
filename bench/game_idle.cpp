// The game's window left alone at a place of the ceremony: the start screen, a battle waiting for
// its commands, or the valedictory speech with its snow falling and its music playing.
#include <SDL_mixer.h>

#include <QApplication>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench/idle.h"
#include "bench/modes.h"

namespace sotsugyo::bench {
namespace {

uint8_t scene_of_place(const std::string& place) {
    if (place == "start") return 0;
    if (place == "battle") return kBattleScene;
    if (place == "snow") return kSnowScene;
    throw std::invalid_argument("no place " + place + " (start, battle or snow)");
}

}  // namespace

// Arguments: PLACE SECONDS.
int measure_game_idle(ui::TForm1& form, Driver& driver, const Arguments& args) {
    driver.drive_to(scene_of_place(args.at(0)));
    measure_idle(std::stoi(args.at(1)));
    const int status = QApplication::exec();
    // The snow's figure holds the music's cost only while it lasts.
    if (form.game().state().scene >= kMusicScene && !Mix_PlayingMusic())
        std::fprintf(stderr, "the music had ended before the idle time was counted out\n");
    return status;
}

}  // namespace sotsugyo::bench
