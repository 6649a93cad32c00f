// Work that may wait until a window's first frame is on the screen, so that the player sees the
// window as soon as it can be drawn.
#pragma once

#include <QWidget>
#include <functional>

namespace sotsugyo::ui {

// Runs `then` once, from the event loop, just after `window` has painted for the first time, or
// after a second at the latest: a window that is never exposed (started minimised, say) must not
// wait for ever.
void after_first_frame(QWidget& window, std::function<void()> then);

}  // namespace sotsugyo::ui
