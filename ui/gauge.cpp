// The gauge draws its whole percentage only, so a change below one per cent paints nothing.
#include "ui/gauge.h"

#include <QAccessible>
#include <QPainter>

#include "core/gauge_rule.h"

namespace sotsugyo::ui {

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Gauge::percent() const {
    return gauge_percent(progress_, maximum_);
}

void Gauge::set_progress(int32_t progress) {
    const int before = percent();
    progress_ = held_progress(progress, maximum_);
    show_if_percent_changed(before);
}

void Gauge::set_max(int32_t maximum) {
    const int before = percent();
    maximum_ = maximum;
    progress_ = held_progress(progress_, maximum_);
    show_if_percent_changed(before);
}

// Assistive technology hears of the change the player sees, and only while it listens.
void Gauge::show_if_percent_changed(int before) {
    if (percent() == before) return;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, progress_);
        QAccessible::updateAccessibility(&changed);
    }
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int filled = width() * percent() / 100;
    painter.fillRect(0, 0, filled, height(), QColor(0, 128, 255));
    painter.fillRect(filled, 0, width() - filled, height(), QColor(128, 255, 255));
}

}  // namespace sotsugyo::ui
