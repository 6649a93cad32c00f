// bench_text_frames: the terminal front end's JSON mode playing a recorded transcript, in a fresh
// program folder of its own each run (the transcript's seed, its my.dat and the built pictures);
// prints the whole process's wall time divided by the frames it printed, one sample a run.
//   bench_text_frames SOTSUGYO_TEXT CG_FOLDER CASE RUNS WARMUP
// CASE is a transcript's path without its suffixes: CASE.cmds, CASE.seed, CASE.my.dat.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/child_process.h"
#include "bench/samples.h"

namespace fs = std::filesystem;

namespace {

std::string first_word(const fs::path& file) {
    std::ifstream in(file);
    std::string word;
    if (!(in >> word)) throw std::runtime_error("cannot read " + file.string());
    return word;
}

fs::path temporary_folder() {
    std::string name = (fs::temp_directory_path() / "sotsugyo-bench-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s SOTSUGYO_TEXT CG_FOLDER CASE RUNS WARMUP\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const fs::path cg = argv[2];
    const std::string transcript = argv[3];
    const int runs = std::stoi(argv[4]);
    const int warmup = std::stoi(argv[5]);
    fs::path folder;
    try {
        const std::string seed = first_word(transcript + ".seed");
        folder = temporary_folder();
        fs::copy(cg, folder / "cg", fs::copy_options::recursive);
        const std::string row =
            "sotsugyo-text --json, per frame (" + fs::path(transcript).filename().string() + ")";
        for (int run = 0; run < warmup + runs; ++run) {
            fs::remove(folder / "my.dat.bak");
            fs::copy_file(transcript + ".my.dat", folder / "my.dat",
                          fs::copy_options::overwrite_existing);
            const sotsugyo::bench::Finished finished = sotsugyo::bench::run_child(
                {program, "--json", "--dir", folder.string(), "--seed", seed},
                transcript + ".cmds");
            const auto frames = std::count(finished.output.begin(), finished.output.end(), '\n');
            if (finished.status != 0 || frames == 0)
                throw std::runtime_error("the transcript did not play (status " +
                                         std::to_string(finished.status) + ")");
            if (run >= warmup)
                sotsugyo::bench::print_sample(
                    row, sotsugyo::bench::kMicroseconds,
                    static_cast<double>(finished.wall_ns) / 1e3 / static_cast<double>(frames));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        if (!folder.empty()) fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
