// The scale reaches Qt as QT_SCALE_FACTOR, which it reads when the application object is made. A
// remembered scale lives in the user's configuration folder; an unreadable one is ignored.
#include "ui/window_scale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace sotsugyo::ui {
namespace {

constexpr std::string_view kOption = "--scale";
constexpr char kScaleFactorVariable[] = "QT_SCALE_FACTOR";
const QString kScaleKey = QStringLiteral("window/scale");
// The title bar and borders that a window manager adds, in device pixels: they do not scale.
constexpr QSize kFrameAllowance(16, 48);

std::optional<int> scale_of(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < kMinScale || value > kMaxScale) return std::nullopt;
    return value;
}

std::string range_text() {
    return "a whole number from " + std::to_string(kMinScale) + " to " + std::to_string(kMaxScale);
}

QString settings_file() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/sotsugyo/sotsugyo.ini");
}

// Qt opens the settings file blocking: a FIFO or a device there would hang the start, so only a
// regular file, or none yet, is used.
bool settings_usable() {
    const QFileInfo file(settings_file());
    return !file.exists() || file.isFile();
}

QSettings settings() {
    return QSettings(settings_file(), QSettings::IniFormat);
}

// A QT_SCALE_FACTOR Qt would take to a window of no size or of thousands of pixels.
bool sane_scale_factor(const QByteArray& text) {
    bool number = false;
    const double factor = text.toDouble(&number);
    return number && std::isfinite(factor) && factor >= kMinScale && factor <= kMaxScale;
}

}  // namespace

ScaleOption take_scale_option(int& argc, char** argv) {
    ScaleOption option;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> value;
        if (arg == kOption) {
            if (i + 1 < argc) value = argv[++i];
        } else if (arg.substr(0, kOption.size() + 1) == std::string(kOption) + '=') {
            value = arg.substr(kOption.size() + 1);
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        if (!value) {
            option.refusal = "--scale needs " + range_text();
        } else if (const auto scale = scale_of(*value)) {
            option.scale = scale;
        } else {
            option.refusal =
                "--scale takes " + range_text() + ", not '" + std::string(*value) + "'";
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return option;
}

ScaleChoice apply_window_scale(std::optional<int> asked) {
    ScaleChoice choice;
    if (!asked && qEnvironmentVariableIsSet(kScaleFactorVariable)) {
        const QByteArray given = qgetenv(kScaleFactorVariable);
        if (sane_scale_factor(given)) return choice;
        choice.note = QStringLiteral("%1=%2 is not a scale from %3 to %4: ignored")
                          .arg(QLatin1String(kScaleFactorVariable), QString::fromLocal8Bit(given))
                          .arg(kMinScale)
                          .arg(kMaxScale)
                          .toStdString();
        qunsetenv(kScaleFactorVariable);
    }
    if (!asked && settings_usable()) {
        const QByteArray remembered = settings().value(kScaleKey).toString().toUtf8();
        asked = scale_of(std::string_view(remembered.constData(), remembered.size()));
    }
    if (asked) set_window_scale(*asked);
    choice.applied = asked;
    return choice;
}

void set_window_scale(int scale) {
    qputenv(kScaleFactorVariable, QByteArray::number(scale));
}

int largest_fitting_scale(int scale, QSize window_size, QSize area_device_pixels) {
    int fitting = std::max(scale, kMinScale);
    while (fitting > kMinScale) {
        const QSize needed = window_size * fitting + kFrameAllowance;
        if (needed.width() <= area_device_pixels.width() &&
            needed.height() <= area_device_pixels.height())
            break;
        --fitting;
    }
    return fitting;
}

int largest_scale_for_screen(int scale, QSize window_size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return scale;
    // The area as Qt reports it is already divided by the scale.
    const QSize area = screen->availableGeometry().size() * scale;
    return largest_fitting_scale(scale, window_size, area);
}

bool remember_window_scale(int scale) {
    if (!settings_usable()) return false;
    QSettings kept = settings();
    if (scale == kMinScale) {
        kept.remove(kScaleKey);
    } else {
        kept.setValue(kScaleKey, scale);
    }
    kept.sync();
    return kept.status() == QSettings::NoError;
}

}  // namespace sotsugyo::ui
