// The program's start: the title, the main window for the program's own folder, seeded by the
// clock.
#pragma once

#include <functional>
#include <memory>

#include "core/save_folder.h"
#include "ui/form1.h"
#include "ui/sound_backend.h"
#include "ui/sound_output.h"

namespace sotsugyo::ui {

// How the sound output is opened once the window is on the screen; throws SoundOutputError when
// it cannot be.
using OpenSound = std::function<std::unique_ptr<SoundBackend>(SoundDevice)>;

// Needs the application object; returns the main window, already shown. Once its first frame is on
// the screen the sound output is opened, by default from the sound module beside the program; when
// it cannot be, the window goes, the error box shows, stderr says the same and the event loop ends
// with EXIT_FAILURE. When the window cannot be built, shows the error box and returns none. The
// save folder follows from the program folder and `environment`.
std::unique_ptr<TForm1> start_program(SoundDevice sound_device = SoundDevice::system,
                                      const Environment& environment = {},
                                      OpenSound open_sound = {});

}  // namespace sotsugyo::ui
