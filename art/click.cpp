// Synthesises 1.wav, the click of every button: a soft wooden tick, 40 ms of 16-bit mono PCM.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "art/wav_writer.h"

namespace {

constexpr uint32_t kRate = 48000;
constexpr double kLength = 0.040;     // seconds, the last 4 ms exact silence
constexpr double kAttack = 0.0006;    // a raised-cosine rise: no step, so no hard snap
constexpr double kDecay = 0.0050;     // time constant of the ring
constexpr double kFadeStart = 0.026;  // from here a cosine takes the ring down to exact zero
constexpr double kFadeEnd = 0.036;
constexpr double kPeak = 0.25119;  // -12 dBFS
// Tuned to the music's key, F major, so that a click never sounds off against it: the body rings
// at F6, the short overtone a sixth above, at D7 (both equal-tempered from A4 = 440 Hz).
constexpr double kBody = 1396.913;      // Hz
constexpr double kOvertone = 2349.318;  // Hz

// The envelope every part shares: rise, exponential ring, and the closing fade.
double envelope(double t) {
    if (t >= kFadeEnd) return 0.0;
    const double rise = t < kAttack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttack) : 1.0;
    const double ring = std::exp(-std::max(0.0, t - kAttack) / kDecay);
    const double fade =
        t < kFadeStart
            ? 1.0
            : 0.5 + 0.5 * std::cos(std::numbers::pi * (t - kFadeStart) / (kFadeEnd - kFadeStart));
    return rise * ring * fade;
}

// Two tones a sixth apart, not in a ratio a string's overtones keep, as a small block of wood
// rings, and a breath of filtered noise that gives the touch; the noise comes from a fixed
// generator, so every build writes the same bytes.
std::vector<double> tick(std::size_t count) {
    std::vector<double> out(count);
    uint32_t state = 0x2545F491u;
    double noise = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / double(1u << 24) * 2.0 - 1.0;
        noise += 0.35 * (white - noise);  // one-pole low-pass, about 3 kHz
        const double body =
            std::sin(2 * std::numbers::pi * kBody * t) +
            0.40 * std::sin(2 * std::numbers::pi * kOvertone * t + 0.3) * std::exp(-t / 0.0025);
        out[i] = envelope(t) * (body + 0.5 * noise * std::exp(-t / 0.0012));
    }
    return out;
}

// A ringing sine leaves a small mean; taking away a multiple of the envelope removes it and keeps
// both ends at zero.
void remove_dc(std::vector<double>& signal) {
    double sum = 0.0, weight = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        sum += signal[i];
        weight += envelope(static_cast<double>(i) / kRate);
    }
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] -= sum / weight * envelope(static_cast<double>(i) / kRate);
}

std::vector<int16_t> to_pcm(const std::vector<double>& signal) {
    double peak = 0.0;
    for (const double s : signal) peak = std::max(peak, std::abs(s));
    std::vector<int16_t> pcm;
    for (const double s : signal)
        pcm.push_back(static_cast<int16_t>(std::lround(s / peak * kPeak * 32767.0)));
    return pcm;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_click OUTPUT.wav\n");
        return 2;
    }
    std::vector<double> signal = tick(static_cast<std::size_t>(kLength * kRate));
    remove_dc(signal);
    if (!art::save_wav(argv[1], kRate, to_pcm(signal))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
