// The window's size on large screens: every window drawn N times larger through Qt's
// device-independent pixels, so pictures, text and places grow together.
#pragma once

#include <QSize>
#include <optional>
#include <string>

namespace sotsugyo::ui {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// What the command line asked for.
struct ScaleOption {
    std::optional<int> scale;  // the last --scale given, if any
    std::string refusal;       // why a --scale was refused; empty when none was
};

// Takes every "--scale N" and "--scale=N" out of the arguments, which Qt must not see.
ScaleOption take_scale_option(int& argc, char** argv);

// What apply_window_scale did.
struct ScaleChoice {
    std::optional<int> applied;  // the scale it set, if any
    std::string note;            // a line for stderr when a QT_SCALE_FACTOR was ignored
};

// Before the application object exists: the scale asked for, else a QT_SCALE_FACTOR the player
// set (a number from 1 to 4; another is ignored and said so), else the remembered scale becomes
// Qt's scale factor.
ScaleChoice apply_window_scale(std::optional<int> asked);

// The largest scale up to `scale` (at least 1) at which a window of `window_size` layout pixels,
// with its frame, fits an area of `area_device_pixels`.
int largest_fitting_scale(int scale, QSize window_size, QSize area_device_pixels);

// With the application object made at `scale`: the largest scale up to it at which a window of
// `window_size` fits the available area of the primary screen.
int largest_scale_for_screen(int scale, QSize window_size);

// Sets Qt's scale factor for an application object made after this.
void set_window_scale(int scale);

// Keeps `scale` for the starts without --scale; 1 forgets the choice. Returns false when it could
// not be kept (also when the settings file is no regular file: it is then never opened).
bool remember_window_scale(int scale);

}  // namespace sotsugyo::ui
