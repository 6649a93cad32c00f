// The window program's choice of silence on its command line.
#pragma once

#include "ui/sound_output.h"

namespace sotsugyo::ui {

inline constexpr char kNoSoundOption[] = "--no-sound";

// Takes every --no-sound out of the arguments, which Qt must not see: silent when one was there.
SoundDevice take_sound_option(int& argc, char** argv);

}  // namespace sotsugyo::ui
