// Every event of the window runs its game handler inside one guard that turns a failure into the
// error box.
#include "ui/form1.h"

#include <QCloseEvent>

#include "core/game_error.h"
#include "ui/message_boxes.h"

namespace sotsugyo::ui {

// Runs the handler and, if it reports a failure, shows the error box at once, before focus is
// settled; the box is modal, so the event's slot returns only after the player closes it.
template <typename Handler>
void TForm1::on_event(Handler&& handler) {
    if (const auto failure = failure_of(handler)) show_error_box(this, *failure);
    settle_focus();
}

// Used for timer ticks: the error box is queued, so the timeout slot returns first and the box
// opens later from the event loop rather than inside the tick.
template <typename Handler>
void TForm1::on_tick(Handler&& handler) {
    if (const auto failure = failure_of(handler)) {
        // The message is copied into the queued call because `failure` is gone once this method
        // returns.
        QMetaObject::invokeMethod(
            this, [this, message = *failure] { show_error_box(this, message); },
            Qt::QueuedConnection);
    }
    // Focus is settled whether or not the handler failed.
    settle_focus();
}

// A failing start still leaves the window to be shown.
void TForm1::start(uint32_t seed) {
    on_event([&] { game_.start(seed); });
}

// Button and key handlers go through on_event; the two timers go through on_tick.
void TForm1::route_events() {
    connect(Timer1, &QTimer::timeout, this, [this] { on_tick([&] { game_.status_tick(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { on_tick([&] { game_.snow_tick(); }); });
    connect(next_b, &QPushButton::clicked, this, [this] { on_event([&] { game_.proceed(); }); });
    connect(edit_l, &NameEntry::keyDown, this,
            [this](uint16_t key) { on_event([&] { game_.name_box_key_down(key); }); });
    connect(kougeki_b, &QPushButton::clicked, this, [this] { on_event([&] { game_.attack(); }); });
    connect(magic_b, &QPushButton::clicked, this,
            [this] { on_event([&] { game_.cast_magic(); }); });
    connect(kiritu_b, &QPushButton::clicked, this, [this] { on_event([&] { game_.stand_up(); }); });
    connect(level_reset_b, &QPushButton::clicked, this,
            [this] { on_event([&] { game_.reset_level(); }); });
    connect(full_reset_b, &QPushButton::clicked, this,
            [this] { on_event([&] { game_.full_reset(); }); });
    connect(hatena_b, &QPushButton::clicked, this,
            [this] { on_event([&] { open_certificate(); }); });
    connect(about_b, &QPushButton::clicked, this, [this] { on_event([&] { open_about(); }); });
    // Their return buttons click and hide; a close box only hides.
    const auto return_from = [this](QWidget* window, QPushButton* back) {
        connect(back, &QPushButton::clicked, this, [this, window] {
            on_event([&] {
                // The click sounds before the window closes.
                play_click();
                window->close();
            });
        });
    };
    // Form2 and Form3 are dereferenced here, so build_windows must have run before this.
    return_from(Form2, Form2->Button1);
    return_from(Form3, Form3->Button1);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // If the game cannot close, the error is shown and the close is refused, so the window stays
    // open.
    if (const auto failure = failure_of([&] { game_.close(); })) {
        show_error_box(this, *failure);
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace sotsugyo::ui
