/*
 * Watches a window for its first paint, then on a zero-delay timer prints the time since the spawn
 * and the peak memory, and exits the event loop. seen_ limits this to one paint, and every event
 * still passes on to the window.
 */
#include "bench/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "bench/child_process.h"
#include "bench/process_probe.h"
#include "bench/samples.h"

namespace sotsugyo::bench {

FirstFrame::FirstFrame(QWidget& window) {
    window.installEventFilter(this);
}

bool FirstFrame::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Paint || seen_) return false;
    seen_ = true;
    // Queued: runs once the whole frame, children included, has been flushed to the screen.
    QTimer::singleShot(0, [] {
        const int64_t now = monotonic_ns();
        // Without the variable, as outside run_child, only the memory row is printed.
        if (const char* spawned = std::getenv(kSpawnedAtVariable))
            print_sample("start-up to the first painted frame", kMilliseconds,
                         static_cast<double>(now - std::stoll(spawned)) / 1e6);
        print_sample("peak memory (VmHWM) at the first frame", kMebibytes, status_mib("VmHWM"));
        QCoreApplication::exit(0);
    });
    return false;
}

}  // namespace sotsugyo::bench
