// The soak: sotsugyo-text --json plays thousands of random ceremonies over many starts of the
// program, each start reading back the my.dat that the last close wrote. After every close,
// my.dat must hold the record of the close's frame and my.dat.bak the file it replaced; the
// memory of a long run must not grow. Bounded by counts, not by time; prints what it did.
// Usage: soak SOTSUGYO_TEXT GAME_DIR RUNS SEED
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "core/my_dat.h"
#include "core/sjis.h"
#include "tests/text/game_process.h"
#include "tests/text/json_value.h"

namespace {

using sotsugyo::testing::GameProcess;
using sotsugyo::testing::Json;

// The first run plays this many ceremonies, to show that a long run's memory stays level.
constexpr int kLongRunCeremonies = 120;
// Its memory is compared between the end of this ceremony and its last one.
constexpr int kSettledAfter = 40;
#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps a little more of what its quarantine lets go as it runs; its
// leak check at the program's end catches what is really lost.
constexpr long kMostGrowthKb = 4096;
#else
constexpr long kMostGrowthKb = 1024;
#endif
// The other runs end after a few ceremonies, or after this many steps if they die a lot.
constexpr int kMostSteps = 4000;

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The saved record that a frame shows, back in the game's own bytes.
sotsugyo::SavedRecord record_of(const Json& frame) {
    const Json& s = frame["saved"];
    const auto text = [&](const char* name) {
        const auto bytes = sotsugyo::to_sjis(s[name].text());
        if (!bytes) throw std::runtime_error(std::string("no code page 932 form: ") + name);
        return *bytes;
    };
    const auto number = [&](const char* name) { return static_cast<int32_t>(s[name].number()); };
    return {text("head"),    number("play_count"), number("save_lv"),      number("clear"),
            number("kaisu"), text("last_my_name"), text("last_girl_name"), text("last_boy_name")};
}

struct Figures {
    int runs = 0, ceremonies = 0, deaths = 0, restarts = 0, replays = 0, level_resets = 0,
        full_resets = 0, closes = 0, ends_without_close = 0, steps = 0, mismatches = 0;
    long memory_start_kb = 0, memory_settled_kb = 0, memory_end_kb = 0;
};

class Soak {
  public:
    Soak(std::string program, const std::filesystem::path& game_dir, unsigned seed)
        : program_(std::move(program)), random_(seed) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sotsugyo-soak-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::filesystem::copy(game_dir / "cg", folder_ / "cg");
        expected_ = sotsugyo::write_my(sotsugyo::fresh_record());
        std::ofstream(folder_ / "my.dat", std::ios::binary) << expected_;
    }
    ~Soak() { std::filesystem::remove_all(folder_); }

    void mismatch(const std::string& what) {
        ++figures.mismatches;
        if (figures.mismatches <= 10) std::cerr << "run " << figures.runs << ": " << what << "\n";
    }

    // One start of the program, played until `ceremonies` are done or the steps run out, then
    // closed (or, now and then, left by the end of its input).
    void run(int ceremonies, bool measure) {
        ++figures.runs;
        GameProcess game(program_, sotsugyo::testing::json_args(folder_.string(),
                                                                static_cast<unsigned>(random_())));
        tick_due_ = false;
        std::optional<Json> frame = next_frame(game);
        if (!frame) return;
        check_start(*frame);
        if (measure) figures.memory_start_kb = game.rss_kb();

        int done = 0;
        for (int steps = 0; done < ceremonies && (measure || steps < kMostSteps); ++steps) {
            const int scene_before = static_cast<int>((*frame)["state"]["scene"].number());
            if (!game.send(choose(*frame))) break;
            frame = next_frame(game);
            if (!frame) return;
            ++figures.steps;
            const int scene = static_cast<int>((*frame)["state"]["scene"].number());
            if (scene != scene_before) {
                if (scene == 53) ++done, ++figures.ceremonies;
                if (scene == 99) ++figures.deaths;
                if (scene_before == 100 || (scene_before == 99 && scene == 6)) ++figures.restarts;
                if (scene_before == 55 && scene == 6) ++figures.replays;
            }
            if (measure && done == kSettledAfter && figures.memory_settled_kb == 0)
                figures.memory_settled_kb = game.rss_kb();
        }
        if (measure) figures.memory_end_kb = game.rss_kb();

        if (random_() % 8 == 0) {
            ++figures.ends_without_close;
            const auto end = game.wait();
            if (!end.exited_with(0)) mismatch("end of input: status " + std::to_string(end.status));
            if (!end.errors.empty()) mismatch("diagnostics: " + end.errors);
            check_files(expected_, expected_backup_);  // nothing was saved
            return;
        }
        game.send(random_() % 2 ? "close\nyes\n" : "close\nno\n");
        frame = next_frame(game);
        if (!frame) return;
        ++figures.closes;
        const Json& events = (*frame)["events"];
        if (events.size() != 2 || events[0]["event"].text() != "ask" ||
            events[1]["event"].text() != "message")
            mismatch("the close's events are not the question and its answer");
        const auto end = game.wait();
        if (!end.exited_with(0)) mismatch("close: status " + std::to_string(end.status));
        if (!end.errors.empty()) mismatch("diagnostics: " + end.errors);
        const std::string saved = sotsugyo::write_my(record_of(*frame));
        check_files(saved, expected_);
        expected_backup_ = expected_;
        expected_ = saved;
    }

    Figures figures;

  private:
    std::optional<Json> next_frame(GameProcess& game) {
        const auto line = game.read_line();
        if (!line) {
            const auto end = game.wait();
            mismatch("the program stopped answering: status " + std::to_string(end.status) + "\n" +
                     end.errors);
            return std::nullopt;
        }
        return Json::parse(*line);
    }

    // The start read back the file the last close wrote, and counted itself.
    void check_start(const Json& frame) {
        sotsugyo::SavedRecord expected;
        sotsugyo::read_my(expected_, expected);
        ++expected.play_count;
        if (frame["events"].size() > 1 ||
            (frame["events"].size() == 1 && frame["events"][0]["event"].text() != "message"))
            mismatch("the start shows more than a milestone");
        if (sotsugyo::write_my(record_of(frame)) != sotsugyo::write_my(expected))
            mismatch("the start did not read back the last save");
    }

    void check_files(const std::string& dat, const std::optional<std::string>& backup) {
        if (read_file(folder_ / "my.dat") != dat) mismatch("my.dat is not the record saved");
        if (backup && read_file(folder_ / "my.dat.bak") != *backup)
            mismatch("my.dat.bak is not the file the save replaced");
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().extension() == ".new" || entry.path().extension() == ".unread")
                mismatch("left behind: " + entry.path().filename().string());
    }

    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    std::string random_name() {
        static const char* const kPieces[] = {"山田", "花子",       "ｱｲｳ", "abc", "Z", "卒業", "ぽ",
                                              "\x01", "\U0001F600", "～",  "髙",  "①", " "};
        std::string name;
        for (int i = pick(5); i >= 0; --i) name += kPieces[pick(std::size(kPieces))];
        return name;
    }

    // A player's next command for what the frame shows, with the odd stray one: one command
    // (with its answer, for a question) and so one frame. A battle command is followed by the
    // status tick that ends the battle or the player.
    std::string choose(const Json& frame) {
        if (tick_due_) {
            tick_due_ = false;
            return "tick\n";
        }
        const Json& c = frame["controls"];
        const int roll = pick(100);
        if (c["edit_l"]["visible"].boolean()) {
            if (roll < 55) return "type " + random_name() + "\n";
            if (roll < 95) return "enter\n";
        } else if (c["kougeki_b"]["enabled"].boolean() && roll < 97) {
            tick_due_ = true;
            return roll < 30 ? "attack\n" : roll < 60 ? "magic\n" : "stand\n";
        } else if (c["next_b"]["enabled"].boolean() && roll < 96) {
            return "next\n";
        }
        switch (pick(12)) {
            case 0: ++figures.level_resets; return "level-reset\nyes\n";
            case 1: return "level-reset\nno\n";
            case 2:
                if (pick(4) == 0) {
                    ++figures.full_resets;
                    return "full-reset\n";
                }
                return "about\n";
            case 3: return "certificate\n";
            case 4: return "snow " + std::to_string(1 + pick(5)) + "\n";
            case 5: return "tick " + std::to_string(1 + pick(3)) + "\n";
            case 6: return "jump\n";
            case 7: return "key " + std::to_string(pick(20)) + "\n";
            case 8: return "\n\r\nabout\n";  // empty lines are passed over without a frame
            default: return "tick\n";
        }
    }

    std::string program_;
    std::mt19937 random_;
    std::filesystem::path folder_;
    std::string expected_;
    std::optional<std::string> expected_backup_;
    bool tick_due_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: soak SOTSUGYO_TEXT GAME_DIR RUNS SEED\n";
        return 2;
    }
    const int runs = std::atoi(argv[3]);
    Soak soak(argv[1], argv[2], static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
    try {
        soak.run(kLongRunCeremonies, true);
        std::mt19937 sizes(7);
        for (int i = 1; i < runs; ++i) soak.run(1 + static_cast<int>(sizes() % 12), false);
    } catch (const std::exception& e) {
        soak.mismatch(std::string("stopped: ") + e.what());
    }
    const Figures& f = soak.figures;
    const long growth = f.memory_end_kb - f.memory_settled_kb;
    std::printf(
        "soak: %d runs, %d steps, %d ceremonies, %d deaths, %d restarts, %d replays, %d level "
        "resets, %d full resets, %d closes, %d ends without a close, mismatches %d\n",
        f.runs, f.steps, f.ceremonies, f.deaths, f.restarts, f.replays, f.level_resets,
        f.full_resets, f.closes, f.ends_without_close, f.mismatches);
    std::printf(
        "memory of the first run (%d ceremonies): %ld KiB at its start, %ld KiB after %d "
        "ceremonies, %ld KiB at its end\n",
        kLongRunCeremonies, f.memory_start_kb, f.memory_settled_kb, kSettledAfter, f.memory_end_kb);
    const bool grew = f.memory_settled_kb == 0 || growth > kMostGrowthKb;
    if (grew)
        std::printf("the memory grew by %ld KiB (at most %ld allowed)\n", growth, kMostGrowthKb);
    return f.mismatches == 0 && !grew ? 0 : 1;
}
