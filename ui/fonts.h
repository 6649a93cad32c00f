// The two Japanese faces of the window, asked for by name with metric-compatible fallbacks.
#pragma once

#include <QFont>

namespace sotsugyo::ui {

// Proportional Mincho (messages, status, name box) at a character height in pixels.
QFont mincho_font(int pixels, bool bold);

// Proportional Gothic (buttons) at a character height in pixels.
QFont gothic_font(int pixels, bool bold);

}  // namespace sotsugyo::ui
