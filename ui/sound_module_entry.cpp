// The entry the window's program looks up in the sound module.
#include <exception>

#include "ui/sound.h"
#include "ui/sound_module.h"

extern "C" __attribute__((visibility("default"))) sotsugyo::ui::SoundBackend* sotsugyo_open_sound(
    sotsugyo::ui::SoundDevice device, std::string* failure) noexcept {
    try {
        return new sotsugyo::ui::Sound(device);
    } catch (const std::exception& reason) {  // no device, or the system refusing a thread
        try {
            *failure = reason.what();
        } catch (...) {  // no memory even for the reason: the caller says so itself
        }
        return nullptr;
    }
}
