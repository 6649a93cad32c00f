// The post-mix hook sees exactly what goes to the device, so a click mixed onto silence can be
// compared bit for bit.
#include "tests/audio/capture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace sotsugyo::audio_test {

// With the overwrite flag set, setenv replaces any value already in the environment, so the last
// call wins. SDL reads this variable only when its audio subsystem next opens, so this call must
// come before the sound output is created.
void use_audio_driver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
}

void use_fast_offline_driver() {
    use_audio_driver("disk");
    // The disk driver writes its buffers to /dev/null, and a delay of zero stops it sleeping
    // between buffers.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

MixCapture::MixCapture() {
    // SDL_mixer keeps one post-mix hook, so constructing a second MixCapture replaces the first
    // one's registration. From here on, on_mix receives each final mixed buffer with this object
    // as its user data.
    Mix_SetPostMix(&MixCapture::on_mix, this);
}

MixCapture::~MixCapture() {
    Mix_SetPostMix(nullptr, nullptr);  // takes the audio lock: no call runs once it returns
}

// This runs on the audio thread, and the mutex keeps it apart from readers on the test thread. The
// length is in bytes and the stream is read as 16-bit samples, so the output format must be
// 16-bit. For example, 4096 bytes give 2048 samples, which is 1024 stereo frames.
void MixCapture::on_mix(void* self, uint8_t* stream, int length) {
    auto* capture = static_cast<MixCapture*>(self);
    const std::lock_guard lock(capture->mutex_);
    const auto* first = reinterpret_cast<const int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(int16_t);
    capture->samples_.insert(capture->samples_.end(), first, first + count);
    // This holds only the most recent buffer's size and is overwritten on every call.
    capture->buffer_samples_ = count;
    ++capture->buffers_;
}

// A copy is returned, so the caller can inspect it without holding the lock while the hook keeps
// appending.
std::vector<int16_t> MixCapture::samples() const {
    const std::lock_guard lock(mutex_);
    return samples_;
}

std::size_t MixCapture::buffers() const {
    const std::lock_guard lock(mutex_);
    return buffers_;
}

std::size_t MixCapture::buffer_samples() const {
    const std::lock_guard lock(mutex_);
    return buffer_samples_;
}

// The loop polls every 2 ms instead of waiting on a condition, and the lock is released before
// each sleep so the hook is never held up. With a limit of zero the loop never runs, and the
// result is false even when enough samples are already there.
bool MixCapture::wait_for_samples(std::size_t count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        {
            const std::lock_guard lock(mutex_);
            if (samples_.size() >= count) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

std::vector<int16_t> loaded_wave(const std::filesystem::path& file) {
    // Mix_LoadWAV converts the file to the open mixer's format, so the mixer must already be open.
    // The samples are copied out before the chunk is freed.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw std::runtime_error("cannot load " + file.string());
    const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
    std::vector<int16_t> samples(first, first + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return samples;
}

// `from` must not exceed the size, and passing the size itself returns the size. For example, {0,
// 0, 5, 0} gives 2 when searched from 0.
std::size_t first_sound(const std::vector<int16_t>& samples, std::size_t from) {
    const auto it = std::find_if(samples.begin() + static_cast<std::ptrdiff_t>(from), samples.end(),
                                 [](int16_t s) { return s != 0; });
    return static_cast<std::size_t>(it - samples.begin());
}

std::optional<std::vector<std::size_t>> copies_of(const std::vector<int16_t>& mix,
                                                  const std::vector<int16_t>& click) {
    // If the click is entirely silent, lead equals its size and it could never be located, so the
    // result is none.
    const std::size_t lead = first_sound(click);  // the click may open with silent samples
    if (lead == click.size()) return std::nullopt;
    std::vector<std::size_t> starts;
    // Each search resumes right after the previous whole copy, and subtracting lead aligns the
    // match to where the click's own silent opening would begin. For click {0,0,3,4} (lead 2) and
    // mix {0,0,0,3,4,0}, the first sound is at 3, so at is 1, and mix[1..4] matches. The next
    // search from 5 returns 6, so the result is {1}. A mix with no sound at all gives an empty
    // list, not none.
    for (std::size_t sound = first_sound(mix); sound < mix.size();
         sound = first_sound(mix, starts.back() + click.size())) {
        // A sound earlier than lead would put the click's silent opening before the start of the
        // mix.
        if (sound < lead) return std::nullopt;
        const std::size_t at = sound - lead;
        // A copy running past the end, or any sample that differs, rejects the whole mix. This
        // covers both overlapping clicks and foreign sound.
        if (at + click.size() > mix.size() ||
            !std::equal(click.begin(), click.end(), mix.begin() + static_cast<std::ptrdiff_t>(at)))
            return std::nullopt;
        starts.push_back(at);
    }
    return starts;
}

// An empty list or a single start counts as back to back.
bool back_to_back(const std::vector<std::size_t>& starts, std::size_t length) {
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (starts[i] != starts[i - 1] + length) return false;
    return true;
}

std::filesystem::path game_dir() {
    // The path comes from the SOTSUGYO_GAME_DIR macro, which is fixed at compile time.
    return SOTSUGYO_GAME_DIR;
}

}  // namespace sotsugyo::audio_test
