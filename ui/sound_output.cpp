// Audio is started alone, without video (Qt owns the window), and SDL is kept away from the
// process's signal handlers, which belong to Qt.
#include "ui/sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace sotsugyo::ui {
namespace {

// SDL's driver that needs no device and plays into nothing.
constexpr char kSilentDriver[] = "dummy";

// Silence overrides whatever driver the environment names; otherwise the environment (or SDL's
// own search) chooses.
void choose_driver(SoundDevice device) {
    if (device == SoundDevice::silent) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kSilentDriver, SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
}

// No change allowed: SDL converts to what the device wants, so the click loaded once and the
// music's synthesizer always match the mix.
bool open_mixer() {
    return Mix_OpenAudioDevice(SoundOutput::kRate, AUDIO_S16SYS, SoundOutput::kChannels,
                               SoundOutput::kBufferFrames, nullptr, 0) == 0;
}

}  // namespace

SoundOutput::SoundOutput(SoundDevice device) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    choose_driver(device);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SoundOutputError(SDL_GetError());
    if (!open_mixer()) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw SoundOutputError(reason);
    }
    open_ = true;
}

SoundOutput::~SoundOutput() {
    release();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::release() {
    if (!open_) return;
    Mix_CloseAudio();
    open_ = false;
}

bool SoundOutput::reopen() {
    if (!open_) open_ = open_mixer();
    return open_;
}

}  // namespace sotsugyo::ui
