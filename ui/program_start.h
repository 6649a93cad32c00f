// The program's start: the title, the main window for the program's own folder, seeded by the
// clock.
#pragma once

#include <memory>

#include "core/save_folder.h"
#include "ui/form1.h"

namespace sotsugyo::ui {

// Needs the application object; returns the main window, already shown. When the window cannot be
// built (no sound output), shows the error box, says the same on stderr and returns none: the
// program ends. The save folder follows from the program folder and `environment`.
std::unique_ptr<TForm1> start_program(SoundDevice sound_device = SoundDevice::system,
                                      const Environment& environment = {});

}  // namespace sotsugyo::ui
