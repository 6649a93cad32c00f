// One run of the game behind the text front end: the commands as presses in the window.
#pragma once

#include <functional>
#include <ostream>

#include "core/game.h"
#include "text/command_line.h"
#include "text/text_display.h"

namespace sotsugyo {

class Session {
  public:
    // The pictures come from the program folder; the progress goes to the save folder.
    Session(GameFolders folders, std::function<bool(const sjis&)> answer);

    // Starts the run; when the start could not read my.dat but kept it, one line on `notices`
    // says where.
    void start(uint32_t seed, std::ostream& notices);

    // Runs one command; a press of a disabled or hidden control does nothing.
    // True when the command closed the window.
    bool perform(const CommandLine& command, std::string_view line);

    TextDisplay display;
    Game game;

  private:
    template <typename Handler>
    bool guarded(Handler handler);
};

}  // namespace sotsugyo
