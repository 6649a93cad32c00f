// Taken out before Qt reads the arguments, as --scale is.
#include "ui/sound_option.h"

#include <string_view>

namespace sotsugyo::ui {

SoundDevice take_sound_option(int& argc, char** argv) {
    SoundDevice device = SoundDevice::system;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == kNoSoundOption) {
            device = SoundDevice::silent;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return device;
}

}  // namespace sotsugyo::ui
