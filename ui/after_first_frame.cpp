// A watcher owned by the window: it sees the first paint go by, then lets the frame reach the
// screen before it runs the work, and goes away.
#include "ui/after_first_frame.h"

#include <QEvent>
#include <QTimer>

namespace sotsugyo::ui {
namespace {

constexpr int kLatestMilliseconds = 1000;

class FirstFrameWatch : public QObject {
  public:
    FirstFrameWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
        QTimer::singleShot(kLatestMilliseconds, this, [this] { run(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Queued: the frame is flushed to the screen once the paint event has returned.
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { run(); });
        return false;
    }

  private:
    void run() {
        if (!then_) return;
        parent()->removeEventFilter(this);
        const auto then = std::exchange(then_, nullptr);
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

}  // namespace

void after_first_frame(QWidget& window, std::function<void()> then) {
    new FirstFrameWatch(window, std::move(then));
}

}  // namespace sotsugyo::ui
