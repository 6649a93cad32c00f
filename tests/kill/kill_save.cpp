// The save under fire, through the real program: SIGKILL at random moments of the close's save,
// stale temporary files of every kind, a full disk, and two programs closing at once. my.dat and
// my.dat.bak must always be a whole old or new file, and no temporary file may outlive the next
// save. Bounded by counts; prints what it did.
// Usage: kill_save SOTSUGYO_TEXT GAME_DIR KILLS ROUNDS SEED
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "core/my_dat.h"
#include "tests/text/game_process.h"
#include "tests/text/json_value.h"

namespace {

namespace fs = std::filesystem;
using sotsugyo::testing::GameProcess;
using sotsugyo::testing::Json;

int failures = 0;

void fail(const std::string& what) {
    ++failures;
    if (failures <= 20) std::cerr << what << "\n";
}

std::optional<std::string> read_file(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The temporary names a save or its backup may leave when killed.
int temporary_files(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().extension() == ".new";
    return count;
}

// What a close saves over `old` when the run typed only `my_name`: the start counted, the names
// of this run taken.
std::string closed_over(const std::string& old, const std::string& my_name = {}) {
    sotsugyo::SavedRecord record;
    sotsugyo::read_my(old, record);
    ++record.play_count;
    record.last_my_name = sotsugyo::sjis::from_bytes(my_name);
    record.last_girl_name.clear();
    record.last_boy_name.clear();
    return sotsugyo::write_my(record);
}

// The text of the frame's error box; none when it has none.
std::optional<std::string> error_of(const Json& frame) {
    for (std::size_t i = 0; i < frame["events"].size(); ++i)
        if (frame["events"][i]["event"].text() == "error") return frame["events"][i]["text"].text();
    return std::nullopt;
}

bool has_error(const Json& frame) {
    return error_of(frame).has_value();
}

class Folder {
  public:
    explicit Folder(const fs::path& game_dir) {
        std::string pattern = (fs::temp_directory_path() / "sotsugyo-kill-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        fs::copy(game_dir / "cg", path_ / "cg");
        write_file(dat(), sotsugyo::write_my(sotsugyo::fresh_record()));
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path dat() const { return path_ / "my.dat"; }
    fs::path bak() const { return path_ / "my.dat.bak"; }

  private:
    fs::path path_;
};

class Runner {
  public:
    Runner(std::string program, unsigned seed) : program_(std::move(program)), random_(seed) {}

    std::unique_ptr<GameProcess> start(const Folder& folder,
                                       const std::function<void()>& in_child = {}) {
        auto game = std::make_unique<GameProcess>(
            program_,
            sotsugyo::testing::json_args(folder.path().string(), static_cast<unsigned>(random_())),
            in_child);
        if (!game->read_line()) fail("no start frame");
        return game;
    }

    // A whole close that nothing disturbs; its frame.
    std::optional<Json> close(GameProcess& game) {
        game.send("close\nyes\n");
        const auto line = game.read_line(60);  // a guard against a hang, not a measurement
        if (!line) return std::nullopt;
        return Json::parse(*line);
    }

    unsigned random() { return static_cast<unsigned>(random_()); }

  private:
    std::string program_;
    std::mt19937 random_;
};

// SIGKILL at a random moment after the close was asked for, over and over.
void kill_loop(Runner& runner, const fs::path& game_dir, int kills) {
    Folder folder(game_dir);
    // How long a close takes here, so that the kills spread over all of it.
    auto window = std::chrono::microseconds(0);
    for (int i = 0; i < 5; ++i) {
        auto game = runner.start(folder);
        const auto begin = std::chrono::steady_clock::now();
        runner.close(*game);
        game->wait();
        window = std::max(window, std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::steady_clock::now() - begin));
    }
    int before = 0, inside = 0, after = 0, torn = 0, leftovers = 0;
    for (int i = 0; i < kills; ++i) {
        const std::string old = *read_file(folder.dat());
        const std::optional<std::string> old_bak = read_file(folder.bak());
        const std::string new_dat = closed_over(old);
        {
            auto game = runner.start(folder);
            game->send("close\nyes\n");
            std::this_thread::sleep_for(window * (runner.random() % 1000) / 1000);
            game->kill();
            game->wait();
        }
        const auto dat = read_file(folder.dat());
        const auto bak = read_file(folder.bak());
        const int temporary = temporary_files(folder.path());
        if (dat == old) {
            ++(temporary > 0 ? inside : before);
            if (bak != old_bak && bak != old) ++torn, fail("a torn backup before the save ended");
        } else if (dat == new_dat) {
            ++(temporary > 0 ? inside : after);
            if (bak != old) ++torn, fail("the backup is not the file replaced");
        } else {
            ++torn;
            fail("a torn my.dat");
            write_file(folder.dat(), old);
        }
        // The next save clears whatever the kill left.
        if (temporary > 0 || i % 10 == 0) {
            auto game = runner.start(folder);
            const auto frame = runner.close(*game);
            game->wait();
            if (!frame || has_error(*frame)) fail("a close after a kill failed");
            const int left = temporary_files(folder.path());
            if (left > 0) {
                ++leftovers;
                std::string names;
                for (const auto& entry : fs::directory_iterator(folder.path()))
                    if (entry.path().extension() == ".new")
                        names += " " + entry.path().filename().string();
                fail("temporary files outlived the next save:" + names);
            }
        }
    }
    std::printf(
        "kill loop: %d kills (%d before the save began, %d inside it, %d after it), torn files "
        "%d, leftovers %d\n",
        kills, before, inside, after, torn, leftovers);
}

// Temporary names that an earlier save or a stranger left as something else than a file.
void stale_temporary_files(Runner& runner, const fs::path& game_dir) {
    // A folder is never removed: a save refuses it (the backup alone goes without it).
    const struct {
        const char* name;
        std::function<void(const Folder& f)> make;
        bool saved;
        int left;  // temporary names there afterwards
    } cases[] = {
        {"my.dat.new as a folder",
         [](const Folder& f) { fs::create_directories(f.path() / "my.dat.new" / "inside"); }, false,
         1},
        {"my.dat.new as a FIFO",
         [](const Folder& f) { ::mkfifo((f.path() / "my.dat.new").c_str(), 0644); }, true, 0},
        {"my.dat.new as a link elsewhere",
         [](const Folder& f) {
             write_file(f.path() / "elsewhere.dat", "elsewhere");
             fs::create_symlink(f.path() / "elsewhere.dat", f.path() / "my.dat.new");
         },
         true, 0},
        {"my.dat.new read-only",
         [](const Folder& f) {
             write_file(f.path() / "my.dat.new", "half");
             ::chmod((f.path() / "my.dat.new").c_str(), 0444);
         },
         true, 0},
        {"my.dat.bak.new as a folder",
         [](const Folder& f) { fs::create_directories(f.path() / "my.dat.bak.new" / "inside"); },
         true, 1},
        {"my.dat.bak.new as a FIFO",
         [](const Folder& f) { ::mkfifo((f.path() / "my.dat.bak.new").c_str(), 0644); }, true, 0},
    };
    int hangs = 0, wrong = 0;
    for (const auto& c : cases) {
        Folder folder(game_dir);
        c.make(folder);
        const std::string old = *read_file(folder.dat());
        auto game = runner.start(folder);
        const auto frame = runner.close(*game);
        if (!frame) {
            ++hangs;
            fail(std::string(c.name) + ": the close hangs");
            continue;
        }
        const auto end = game->wait();
        const bool saved = !has_error(*frame);
        if (saved != c.saved || !end.exited_with(0))
            ++wrong, fail(std::string(c.name) + ": wrong outcome");
        if (read_file(folder.dat()) != (saved ? closed_over(old) : old))
            ++wrong, fail(std::string(c.name) + ": my.dat is wrong");
        if (read_file(folder.path() / "elsewhere.dat").value_or("elsewhere") != "elsewhere")
            ++wrong, fail(std::string(c.name) + ": written through the link");
        if (temporary_files(folder.path()) != c.left)
            ++wrong, fail(std::string(c.name) + ": a temporary file is left");
    }
    std::printf("stale temporary files: %zu kinds, hangs %d, wrong outcomes %d\n", std::size(cases),
                hangs, wrong);
}

// A file size limit fails the write as a full disk does.
void full_disk(Runner& runner, const fs::path& game_dir) {
    Folder folder(game_dir);
    const std::string old = *read_file(folder.dat());
    auto game = runner.start(folder, [] {
        const rlimit tiny{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    });
    const auto frame = runner.close(*game);
    const std::string said = frame ? error_of(*frame).value_or("nothing") : "nothing";
    if (said == "nothing") fail("full disk: the close did not report its failure");
    const auto end = game->wait();
    if (!end.exited_with(0)) fail("full disk: the program did not go on");
    if (read_file(folder.dat()) != old) fail("full disk: the old my.dat was not kept");
    if (temporary_files(folder.path()) != 0) fail("full disk: a temporary file is left");
    std::printf("full disk: the old my.dat %s, the close said \"%s\"\n",
                read_file(folder.dat()) == old ? "kept whole" : "LOST", said.c_str());
}

// Two programs close at once, round after round, each with a name of its own.
void two_closes(Runner& runner, const fs::path& game_dir, int rounds) {
    Folder folder(game_dir);
    int failed = 0, torn = 0;
    const std::string names[2] = {"first", "second"};
    for (int i = 0; i < rounds; ++i) {
        const std::string old = *read_file(folder.dat());
        std::unique_ptr<GameProcess> games[2];
        for (int k = 0; k < 2; ++k) {
            games[k] = runner.start(folder);
            games[k]->send("next\ntype " + names[k] + "\nenter\n");
            for (int frame = 0; frame < 3; ++frame) games[k]->read_line();
        }
        for (auto& game : games) game->send("close\nyes\n");
        for (auto& game : games) {
            const auto line = game->read_line(60);  // a guard against a hang
            const auto end = game->wait();
            if (!line || has_error(Json::parse(*line)) || !end.exited_with(0))
                ++failed, fail("two closes: one failed" + (line ? ": " + *line : std::string()));
        }
        const auto dat = read_file(folder.dat());
        const auto bak = read_file(folder.bak());
        const std::string first = closed_over(old, names[0]), second = closed_over(old, names[1]);
        if (dat != first && dat != second) ++torn, fail("two closes: my.dat is no whole save");
        if (bak != old && bak != first && bak != second) ++torn, fail("two closes: a torn backup");
        if (temporary_files(folder.path()) != 0)
            ++torn, fail("two closes: a temporary file is left");
        if (!dat) write_file(folder.dat(), old);
    }
    std::printf("two closes at once: %d rounds, failed closes %d, torn files %d\n", rounds, failed,
                torn);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: kill_save SOTSUGYO_TEXT GAME_DIR KILLS ROUNDS SEED\n";
        return 2;
    }
    const fs::path game_dir = argv[2];
    Runner runner(argv[1], static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)));
    try {
        kill_loop(runner, game_dir, std::atoi(argv[3]));
        stale_temporary_files(runner, game_dir);
        full_disk(runner, game_dir);
        two_closes(runner, game_dir, std::atoi(argv[4]));
    } catch (const std::exception& e) {
        fail(std::string("stopped: ") + e.what());
    }
    std::printf("failures %d\n", failures);
    return failures == 0 ? 0 : 1;
}
