// Loading the sound module: local to itself, so that none of its libraries' symbols join the
// program's, and resolved at once, so that a missing library fails here and not at the first click.
#include "ui/sound_module.h"

#include <dlfcn.h>

namespace sotsugyo::ui {

std::filesystem::path sound_module_in(const std::filesystem::path& folder) {
    return folder / SOTSUGYO_SOUND_MODULE_FILE;
}

std::unique_ptr<SoundBackend> open_sound_module(const std::filesystem::path& file,
                                                SoundDevice device) {
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) throw SoundOutputError(::dlerror());
    auto* open =
        reinterpret_cast<decltype(&sotsugyo_open_sound)>(::dlsym(module, "sotsugyo_open_sound"));
    if (!open) throw SoundOutputError(file.string() + ": no sound module");
    std::string failure;
    std::unique_ptr<SoundBackend> sound(open(device, &failure));
    if (!sound) throw SoundOutputError(failure.empty() ? "out of memory" : failure);
    return sound;
}

}  // namespace sotsugyo::ui
