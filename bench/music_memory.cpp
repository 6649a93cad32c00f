// The memory of the window before the music (the scene before the speech, settled) and two seconds
// after the press that starts it; the music is reached by playing the ceremony, not by a shortcut.
#include <SDL_mixer.h>

#include <cstdio>
#include <string>

#include "bench/modes.h"
#include "bench/process_probe.h"
#include "bench/samples.h"

namespace sotsugyo::bench {
namespace {

constexpr int kSettleMs = 1000;
constexpr int kAfterMusicMs = 2000;

}  // namespace

int measure_music_memory(ui::TForm1&, Driver& driver, const Arguments&) {
    driver.drive_to(kMusicScene - 1);
    driver.wait(kSettleMs);
    const double rss_before = status_mib("VmRSS");
    const double hwm_before = status_mib("VmHWM");
    driver.press("next_b");
    if (!Mix_PlayingMusic()) std::fprintf(stderr, "no music plays (no soundfont?)\n");
    driver.wait(kAfterMusicMs);
    const double rss_after = status_mib("VmRSS");
    const double hwm_after = status_mib("VmHWM");

    const auto print = [](const char* field, double earlier, double later) {
        const std::string game = std::string("game ") + field;
        const std::string before =
            game + " before the music (scene " + std::to_string(kMusicScene - 1) + ')';
        const std::string after =
            game + ' ' + std::to_string(kAfterMusicMs / 1000) + " s after the music starts";
        print_sample(after + " / before", kRatio, later / earlier);
        print_sample(before, kMebibytes, earlier);
        print_sample(after, kMebibytes, later);
    };
    print("VmRSS", rss_before, rss_after);
    print("VmHWM", hwm_before, hwm_after);
    return 0;
}

}  // namespace sotsugyo::bench
