// Start-up time to the first painted frame and peak memory of the game's window against a minimal
// Qt window with one Japanese label, each in fresh processes, run alternately; prints the ratios.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "form1.h"
#include "my_dat.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Peak resident memory of this process in KiB.
long peak_kib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Reports once the window's first frame has been painted and flushed, then ends the process.
class FirstFrame : public QObject {
  public:
    FirstFrame(QWidget& window, long long spawned_ns) : spawned_ns_(spawned_ns) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: runs after the whole frame, children included, has reached the screen.
            QTimer::singleShot(0, [this] {
                std::printf("%.3f %ld\n", static_cast<double>(now_ns() - spawned_ns_) / 1e6,
                            peak_kib());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    long long spawned_ns_;
    bool seen_ = false;
};

// A program folder of the bench's own: the built pictures and a fresh my.dat, so that no
// milestone box of the player's progress stands before the first frame.
bool make_program_folder(const QString& folder) {
    const QString cg = QStringLiteral(SOTSUGYO_GAME_DIR "/cg");
    if (!QDir(folder).mkdir(QStringLiteral("cg"))) return false;
    for (const QString& name : QDir(cg).entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        if (!QFile::copy(cg + u'/' + name, folder + QStringLiteral("/cg/") + name)) return false;
    }
    QFile save(folder + QStringLiteral("/my.dat"));
    const std::string fresh = sotsugyo::write_my(sotsugyo::fresh_record());
    return save.open(QIODevice::WriteOnly) &&
           save.write(fresh.data(), static_cast<qint64>(fresh.size())) > 0;
}

int run_child(int argc, char** argv, const char* folder, long long spawned_ns) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (folder) {
        window = std::make_unique<sotsugyo::ui::TForm1>(folder, 12345);
    } else {
        auto label = std::make_unique<QLabel>(QStringLiteral("ゲームスタート"));
        label->resize(533, 409);
        window = std::move(label);
    }
    FirstFrame first_frame(*window, spawned_ns);
    window->show();
    return QApplication::exec();
}

struct Sample {
    double ms;
    long kib;
};

Sample spawn_child(const char* self, const char* mode, const std::string& folder) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string started = std::to_string(now_ns());
    std::vector<char*> args = {const_cast<char*>(self), const_cast<char*>(mode),
                               const_cast<char*>(started.c_str()),
                               const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, args.data(), environ) != 0) std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[128] = {};
    const ssize_t n = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Sample sample{};
    if (n <= 0 || std::sscanf(buffer, "%lf %ld", &sample.ms, &sample.kib) != 2) {
        std::fprintf(stderr, "the %s window reported nothing\n", mode);
        std::exit(1);
    }
    return sample;
}

template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // A child: MODE SPAWN_TIME FOLDER, where only the game's window uses the folder.
    if (argc == 4) {
        const bool game = std::strcmp(argv[1], "game") == 0;
        return run_child(1, argv, game ? argv[3] : nullptr, std::stoll(argv[2]));
    }

    QTemporaryDir temp;
    if (!temp.isValid() || !make_program_folder(temp.path())) {
        std::fprintf(stderr, "cannot make a program folder\n");
        return 1;
    }
    const std::string folder = QFile::encodeName(temp.path()).toStdString();

    constexpr int kRuns = 9;
    std::vector<double> game_ms, minimal_ms;
    std::vector<long> game_kib, minimal_kib;
    spawn_child(argv[0], "minimal", folder);  // warms the file cache for both
    for (int run = 0; run < kRuns; ++run) {
        const Sample minimal = spawn_child(argv[0], "minimal", folder);
        const Sample game = spawn_child(argv[0], "game", folder);
        minimal_ms.push_back(minimal.ms);
        minimal_kib.push_back(minimal.kib);
        game_ms.push_back(game.ms);
        game_kib.push_back(game.kib);
    }
    const double gm = median(game_ms), mm = median(minimal_ms);
    const long gk = median(game_kib), mk = median(minimal_kib);
    std::printf(
        "platform: %s, %d runs each, medians\n",
        qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toUtf8().constData(),
        kRuns);
    std::printf("%-28s %12s %14s\n", "", "first frame", "peak memory");
    std::printf("%-28s %9.1f ms %10ld KiB\n", "game window", gm, gk);
    std::printf("%-28s %9.1f ms %10ld KiB\n", "minimal window (1 label)", mm, mk);
    std::printf("%-28s %11.2fx %13.2fx   (targets <= 1.15x, <= 1.30x)\n", "ratio", gm / mm,
                static_cast<double>(gk) / static_cast<double>(mk));
    return 0;
}
