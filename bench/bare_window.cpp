// bench_bare_window: the baseline of the start-up and idle rows. A bare Qt window of the game's
// size holding one label in the game's Gothic face at 12 px, and an empty timer at the pace of the
// game's status tick; nothing of the game is linked in.
//   bench_bare_window first-frame     prints the start-up figures at its first frame and ends
//   bench_bare_window idle SECONDS    prints its idle processor time over SECONDS and ends
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "bench/first_frame.h"
#include "bench/idle.h"
#include "ui/fonts.h"
#include "ui/form1.h"  // only for the size of its client area

int main(int argc, char** argv) {
    const bool idle = argc == 3 && std::strcmp(argv[1], "idle") == 0;
    if (!idle && !(argc == 2 && std::strcmp(argv[1], "first-frame") == 0)) {
        std::fprintf(stderr, "usage: %s first-frame | idle SECONDS\n", argv[0]);
        return 2;
    }
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    QWidget window;
    window.setFixedSize(sotsugyo::ui::TForm1::kClientSize);
    window.setFont(sotsugyo::ui::gothic_font(12, false));
    QLabel label(QStringLiteral("ゲームスタート"), &window);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(50);  // the game's status tick runs every 50 ms

    std::optional<sotsugyo::bench::FirstFrame> first_frame;
    if (idle) {
        sotsugyo::bench::measure_idle(std::stoi(argv[2]));
    } else {
        first_frame.emplace(window);
    }
    window.show();
    return QApplication::exec();
}
