// The sound as a module of its own: SDL, the mixer and the synthesizer bring some forty libraries,
// and loading them before the first frame doubled the window's start-up. The window's program
// links none of them and loads the module when the window is on the screen.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ui/sound_backend.h"
#include "ui/sound_output.h"

// The module's one entry: opens the output on `device`; on failure returns none and writes the
// reason (UTF-8) to `failure`. Throws nothing.
extern "C" sotsugyo::ui::SoundBackend* sotsugyo_open_sound(sotsugyo::ui::SoundDevice device,
                                                           std::string* failure) noexcept;

namespace sotsugyo::ui {

// The module's file in `folder`, by the name the build gives it.
std::filesystem::path sound_module_in(const std::filesystem::path& folder);

// Loads the module from `file` and opens the output on `device`. Throws SoundOutputError with the
// reason when the module will not load or the output will not open. The module stays loaded for
// the rest of the run: its threads and the libraries' own cleanup outlive any object of ours.
std::unique_ptr<SoundBackend> open_sound_module(const std::filesystem::path& file,
                                                SoundDevice device);

}  // namespace sotsugyo::ui
