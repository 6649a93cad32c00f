// The instructions of the 50 ms status tick's handler, with the display operations it calls, at the
// start screen and in a battle. Runs under callgrind started with --instr-atstart=no and
// --separate-threads=yes: each batch of ticks is one dump, and the window thread's share of the
// dump (callgrind's thread 1) is read back from its file as soon as it is written.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else  // built without valgrind: the mode refuses to run
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#endif

#include <QApplication>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/modes.h"
#include "bench/samples.h"

namespace sotsugyo::bench {
namespace {

constexpr int kWarmUpTicks = 20;

// Callgrind names dump N of thread 1 OUT.N-01 when given --callgrind-out-file=OUT.
double dumped_instructions(const std::string& out_file, int dump) {
    const std::string name = out_file + '.' + std::to_string(dump) + "-01";
    std::ifstream in(name);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("totals:", 0) == 0) return std::stod(line.substr(7));
    throw std::runtime_error("no totals in " + name);
}

class Batches {
  public:
    Batches(Driver& driver, std::string out_file, int batches, int ticks)
        : driver_(driver), out_file_(std::move(out_file)), batches_(batches), ticks_(ticks) {}

    void count(const std::string& row) {
        for (int i = 0; i < kWarmUpTicks; ++i) driver_.tick();
        QApplication::processEvents();
        CALLGRIND_START_INSTRUMENTATION;
        for (int batch = 0; batch < batches_; ++batch) {
            CALLGRIND_ZERO_STATS;
            for (int i = 0; i < ticks_; ++i) driver_.tick();
            CALLGRIND_DUMP_STATS;
            print_sample(row, kInstructions,
                         dumped_instructions(out_file_, ++dumps_) / static_cast<double>(ticks_));
        }
        CALLGRIND_STOP_INSTRUMENTATION;
    }

  private:
    Driver& driver_;
    const std::string out_file_;
    const int batches_;
    const int ticks_;
    int dumps_ = 0;
};

}  // namespace

// Arguments: CALLGRIND_OUT_FILE BATCHES TICKS_PER_BATCH.
int count_tick_instructions(ui::TForm1&, Driver& driver, const Arguments& args) {
    if (!RUNNING_ON_VALGRIND)
        throw std::runtime_error("ticks are counted under valgrind's callgrind");
    Batches batches(driver, args.at(0), std::stoi(args.at(1)), std::stoi(args.at(2)));
    batches.count("instructions per status tick, start screen");
    driver.drive_to(kBattleScene);
    batches.count("instructions per status tick, battle (scene 7)");
    return 0;
}

}  // namespace sotsugyo::bench
