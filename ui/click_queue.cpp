// Calling Mix_PlayChannel on a busy channel cuts its sound. So the UI thread starts the click only
// when none is owed, and the mixer's finished-callback (audio thread, audio lock held) starts the
// next one while any are owed: back to back, in the same mixing pass.
#include "ui/click_queue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <exception>
#include <string>

#include "core/file_io.h"

namespace sotsugyo::ui {
namespace {

constexpr int kChannel = 0;
constexpr std::size_t kMaxWaveBytes = 16 * 1024 * 1024;

std::atomic<int> owed{0};                       // clicks asked for and not yet finished
std::atomic<Mix_Chunk*> queued_chunk{nullptr};  // what the callback plays next

// Takes one owed click off the count unless it is already empty; returns the clicks still owed.
int settle_one() {
    int now = owed.load();
    while (now > 0 && !owed.compare_exchange_weak(now, now - 1)) {
    }
    return now > 0 ? now - 1 : 0;
}

void SDLCALL on_channel_finished(int channel) {
    if (channel != kChannel || settle_one() == 0) return;
    if (Mix_PlayChannel(kChannel, queued_chunk.load(), 0) < 0) owed.store(0);
}

}  // namespace

void ClickQueue::open(const std::filesystem::path& wave_file) {
    if (chunk_) return;
    std::string bytes;
    try {
        bytes = read_whole_file(wave_file, kMaxWaveBytes);
    } catch (const std::exception&) {
        return;  // no click: the game runs silent
    }
    if (SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
        chunk_ = Mix_LoadWAV_RW(source, 1);
    if (!chunk_) return;
    owed.store(0);
    queued_chunk.store(chunk_);
    attach();
}

void ClickQueue::attach() {
    if (chunk_) Mix_ChannelFinished(on_channel_finished);
}

bool ClickQueue::silent() const {
    return owed.load() == 0;
}

void ClickQueue::play() {
    if (!chunk_) return;
    if (owed.fetch_add(1) == 0 && Mix_PlayChannel(kChannel, chunk_, 0) < 0) owed.store(0);
}

ClickQueue::~ClickQueue() {
    if (!chunk_) return;
    Mix_ChannelFinished(nullptr);  // takes the audio lock: no callback runs once it returns
    owed.store(0);
    queued_chunk.store(nullptr);
    // A released output has no channels to halt.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) Mix_HaltChannel(kChannel);
    Mix_FreeChunk(chunk_);
}

}  // namespace sotsugyo::ui
