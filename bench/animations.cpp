// The wall time of each animation as the window plays it, frames held as the game holds them:
// from the call of the display operation to its return, drawing and repaints included.
#include "bench/modes.h"
#include "bench/process_probe.h"
#include "bench/samples.h"

namespace sotsugyo::bench {
namespace {

constexpr int kBetweenMs = 100;

struct Animation {
    const char* row;
    void (ui::TForm1::*play)();
};
constexpr Animation kAnimations[] = {
    {"起立 kiritu_anime, wall time", &ui::TForm1::kiritu_anime},
    {"攻撃 kougeki_anime, wall time", &ui::TForm1::kougeki_anime},
    {"まほう magic_anime, wall time", &ui::TForm1::magic_anime},
    {"diploma dipura_anime, wall time", &ui::TForm1::dipura_anime},
};

}  // namespace

// Arguments: ROUNDS, each playing every animation once, in turn.
int measure_animations(ui::TForm1& form, Driver& driver, const Arguments& args) {
    const int rounds = std::stoi(args.at(0));
    for (int round = 0; round < rounds; ++round) {
        for (const Animation& animation : kAnimations) {
            driver.wait(kBetweenMs);
            const int64_t start = monotonic_ns();
            (form.*animation.play)();
            print_sample(animation.row, kMilliseconds,
                         static_cast<double>(monotonic_ns() - start) / 1e6);
        }
    }
    return 0;
}

}  // namespace sotsugyo::bench
