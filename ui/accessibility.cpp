// Qt asks each factory for an interface by the object's class, most derived first; the standard
// controls (buttons, the name box, the windows) keep Qt's own interfaces.
#include "ui/accessibility.h"

#include <QAccessibleWidget>

#include "ui/caption_label.h"
#include "ui/gauge.h"
#include "ui/picture_slot.h"

namespace sotsugyo::ui {
namespace {

// Its name is the text it shows, unless the window gave it a name of its own.
class CaptionLabelInterface : public QAccessibleWidget {
  public:
    explicit CaptionLabelInterface(CaptionLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const CaptionLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// The value is the points themselves, out of the maximum; the text is the percentage drawn.
class GaugeInterface : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit GaugeInterface(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return QStringLiteral("%1%").arg(gauge().percent());
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return gauge().progress(); }
    void setCurrentValue(const QVariant&) override {}  // only the game moves the gauge
    QVariant maximumValue() const override { return gauge().maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    const Gauge& gauge() const { return *static_cast<const Gauge*>(widget()); }
};

// A graphic named by the window; its image is the whole box the picture is stretched over.
class PictureSlotInterface : public QAccessibleWidget, public QAccessibleImageInterface {
  public:
    explicit PictureSlotInterface(PictureSlot* slot)
        : QAccessibleWidget(slot, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

bool is_class(const QString& class_name, const QMetaObject& meta) {
    return class_name == QLatin1String(meta.className());
}

// The game's own window classes (the main, certificate and About windows): plain widgets to Qt,
// but windows with a title bar to the player.
bool is_own_window(const QString& class_name, QObject* object) {
    return class_name.startsWith(QLatin1String("sotsugyo::ui::")) && object->isWidgetType() &&
           static_cast<QWidget*>(object)->isWindow();
}

QAccessibleInterface* own_control_interface(const QString& class_name, QObject* object) {
    if (is_own_window(class_name, object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (is_class(class_name, CaptionLabel::staticMetaObject))
        return new CaptionLabelInterface(static_cast<CaptionLabel*>(object));
    if (is_class(class_name, Gauge::staticMetaObject))
        return new GaugeInterface(static_cast<Gauge*>(object));
    if (is_class(class_name, PictureSlot::staticMetaObject))
        return new PictureSlotInterface(static_cast<PictureSlot*>(object));
    return nullptr;
}

}  // namespace

void install_accessibility() {
    QAccessible::installFactory(own_control_interface);
}

}  // namespace sotsugyo::ui
