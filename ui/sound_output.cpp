// Audio is started alone, without video (Qt owns the window), and SDL is kept away from the
// process's signal handlers, which belong to Qt.
#include "sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace sotsugyo::ui {
namespace {

// What went wrong and how to play without sound. It ends in ")": the error box appends "." to a
// text that ends in a letter.
std::string failure_text(const std::string& reason) {
    return "サウンド出力を開けませんでした (SDL: " + reason +
           ")\n音なしで遊ぶには、環境変数 SDL_AUDIODRIVER=dummy を付けて起動してください "
           "(例: SDL_AUDIODRIVER=dummy ./sotsugyo)";
}

}  // namespace

SoundOutput::SoundOutput() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw SoundOutputError(failure_text(SDL_GetError()));
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw SoundOutputError(failure_text(reason));
    }
}

SoundOutput::~SoundOutput() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sotsugyo::ui
