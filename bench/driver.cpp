/*
 * Plays the game window through Qt: it finds widgets by object name, clicks buttons, sends the
 * status timer its event directly and waits in nested event loops. drive_to and finish_scene
 * repeat step with the frame holds off while they run, and give up after kMaxSteps so a stuck
 * scene throws instead of hanging.
 */
#include "bench/driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QTimerEvent>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "core/scenes.h"

namespace sotsugyo::bench {
namespace {

// More moves than any ceremony takes, deaths included.
constexpr int kMaxSteps = 20000;

// A missing widget of that type and name throws, so a renamed widget fails loudly.
template <typename T>
T& child(QWidget& form, const char* name) {
    auto* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("the window has no ") + name);
    return *found;
}

// Restores the frame holds when the driver has played.
class HoldsOff {
  public:
    // The destructor restores the remembered flag even when the loop throws, so nested use keeps
    // the outer state.
    explicit HoldsOff(FrameHolds& holds) : holds_(holds), was_(holds.held) { holds_.held = false; }
    ~HoldsOff() { holds_.held = was_; }
    HoldsOff(const HoldsOff&) = delete;
    HoldsOff& operator=(const HoldsOff&) = delete;

  private:
    FrameHolds& holds_;
    bool was_;
};

}  // namespace

ui::PictureEffects::Pause FrameHolds::pause() {
    // `held` is read at each call, so switching it affects pauses already handed out; the
    // FrameHolds must outlive the window keeping this.
    return [this](std::chrono::milliseconds duration) {
        if (held) ui::PictureEffects::sleep(duration);
    };
}

Driver::Driver(ui::TForm1& form, FrameHolds& holds) : form_(form), holds_(holds) {}

void Driver::show() {
    form_.show();
    QElapsedTimer waited;
    waited.start();
    // Events are served in 10 ms slices for up to 10 s; windowHandle is null until the native
    // window exists.
    while (!(form_.windowHandle() && form_.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000) throw std::runtime_error("the window was never shown");
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void Driver::press(const char* button) {
    child<QPushButton>(form_, button).click();
}

void Driver::tick() {
    auto& timer = child<QTimer>(form_, "Timer1");
    // A timer event with the timer's own id makes it fire at once instead of after its interval.
    QTimerEvent event(timer.timerId());
    QApplication::sendEvent(&timer, &event);
}

void Driver::wait(int milliseconds) {
    QEventLoop loop;
    // Tied to `loop`, the single shot cannot fire after the loop is gone.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

uint8_t Driver::scene() const {
    return form_.game().state().scene;
}

void Driver::step(bool may_proceed) {
    auto& name_box = child<QLineEdit>(form_, "edit_l");
    // An empty visible name box gets its name as an input-method commit.
    if (!name_box.isHidden() && name_box.text().isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("山田"));
        QApplication::sendEvent(&name_box, &commit);
    }
    // With next_b enabled but may_proceed false, nothing is pressed.
    if (child<QPushButton>(form_, "next_b").isEnabled()) {
        if (may_proceed) press("next_b");
    } else if (kind_of(scene()) == SceneKind::stand_up &&
               child<QPushButton>(form_, "kiritu_b").isEnabled()) {
        press("kiritu_b");
    } else if (child<QPushButton>(form_, "kougeki_b").isEnabled()) {
        press("kougeki_b");
    }
    tick();  // a defeated enemy, or a player out of points, is seen only here
    QApplication::processEvents();
}

void Driver::drive_to(uint8_t target) {
    const HoldsOff off(holds_);
    // A target already reached takes no step.
    for (int i = 0; scene() != target; ++i) {
        if (i == kMaxSteps)
            throw std::runtime_error("scene " + std::to_string(target) + " never came");
        step(true);
    }
}

void Driver::finish_scene() {
    const HoldsOff off(holds_);
    // next_b is never pressed here, so the scene stays as it is once it ends.
    for (int i = 0; !child<QPushButton>(form_, "next_b").isEnabled(); ++i) {
        if (i == kMaxSteps) throw std::runtime_error("the scene never ended");
        step(false);
    }
}

}  // namespace sotsugyo::bench
