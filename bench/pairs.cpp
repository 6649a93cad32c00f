// bench_pairs: runs two commands in turn in fresh processes, PAIRS times after WARMUP uncounted
// pairs, the first of each pair alternating between them so that neither always runs on the
// other's warm caches. Both print samples; for every row both print, it prints each one's samples
// and the ratio A / B of each pair.
//   bench_pairs PAIRS WARMUP NAME_A NAME_B CONTEXT -- COMMAND_A ... -- COMMAND_B ...
// A row is named "ROW [CONTEXT]: NAME" (no brackets for an empty CONTEXT).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/samples.h"

namespace {

using namespace sotsugyo::bench;
using Command = std::vector<std::string>;

std::vector<Sample> samples_of(const Command& command) {
    const Finished finished = run_child(command);
    if (finished.status != 0)
        throw std::runtime_error(command.front() + " " + command.at(1) + " failed (status " +
                                 std::to_string(finished.status) + ")");
    std::vector<Sample> samples;
    std::istringstream lines(finished.output);
    for (std::string line; std::getline(lines, line);) {
        Sample sample;
        if (parse_sample(line, sample)) samples.push_back(sample);
    }
    return samples;
}

const Sample* find(const std::vector<Sample>& samples, const std::string& row) {
    const auto found =
        std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return s.row == row; });
    return found == samples.end() ? nullptr : &*found;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto first = std::find(words.begin(), words.end(), "--");
    const auto second =
        first == words.end() ? words.end() : std::find(first + 1, words.end(), "--");
    if (first - words.begin() != 5 || second == words.end() || first + 1 == second ||
        second + 1 == words.end()) {
        std::fprintf(
            stderr,
            "usage: %s PAIRS WARMUP NAME_A NAME_B CONTEXT -- COMMAND_A ... -- COMMAND_B ...\n",
            argv[0]);
        return 2;
    }
    const int pairs = std::atoi(words[0].c_str());
    const int warmup = std::atoi(words[1].c_str());
    if (pairs < 1 || warmup < 0) {
        std::fprintf(stderr, "%s: at least one pair, and no negative warm-up\n", argv[0]);
        return 2;
    }
    const std::string& name_a = words[2];
    const std::string& name_b = words[3];
    const std::string context = words[4].empty() ? "" : " [" + words[4] + "]";
    const Command a(first + 1, second), b(second + 1, words.end());

    try {
        std::vector<std::vector<Sample>> runs_a, runs_b;
        for (int pair = 0; pair < warmup + pairs; ++pair) {
            std::vector<Sample> from_a, from_b;
            if (pair % 2 == 0) {
                from_a = samples_of(a);
                from_b = samples_of(b);
            } else {
                from_b = samples_of(b);
                from_a = samples_of(a);
            }
            if (pair < warmup) continue;
            runs_a.push_back(std::move(from_a));
            runs_b.push_back(std::move(from_b));
        }
        // Row by row in the order A printed them: the ratios first, then both sides.
        for (const Sample& row : runs_a.front()) {
            const std::string name = row.row + context;
            const bool paired = find(runs_b.front(), row.row) != nullptr;
            for (std::size_t i = 0; paired && i < runs_a.size(); ++i) {
                const Sample* from_b = find(runs_b[i], row.row);
                const Sample* from_a = find(runs_a[i], row.row);
                if (from_a && from_b)
                    print_sample(name + ": " + name_a + " / " + name_b, kRatio,
                                 from_a->value / from_b->value);
            }
            for (const auto& run : runs_a)
                if (const Sample* s = find(run, row.row))
                    print_sample(name + ": " + name_a, s->unit, s->value);
            for (std::size_t i = 0; paired && i < runs_b.size(); ++i)
                if (const Sample* s = find(runs_b[i], row.row))
                    print_sample(name + ": " + name_b, s->unit, s->value);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return 1;
    }
    return 0;
}
