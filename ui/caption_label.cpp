// Lines are spaced by the font's pixel size, as the layout was drawn for, whatever the face's own
// line gap: a taller spacing would push the third line out of the message label and the second
// line of the status label off the gauge.
#include "ui/caption_label.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>

namespace sotsugyo::ui {

CaptionLabel::CaptionLabel(QColor background, QColor foreground, const QFont& font, QWidget* parent)
    : QWidget(parent), background_(background), foreground_(foreground) {
    setFont(font);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
    // Asked only while assistive technology listens: the event builds the label's interface.
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void CaptionLabel::set_alignment(Qt::Alignment horizontal) {
    horizontal_ = horizontal;
    update();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(foreground_);

    QString laid_out = text_;
    laid_out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid_out, font(), this);
    QTextOption option(horizontal_ | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int line_height = font().pixelSize();
    layout.beginLayout();
    for (int y = 0; y < height();) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += line_height;
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
}

CaptionLabel* make_label(QWidget* parent, const char* name, QRect box, const QString& text,
                         QColor background, QColor foreground, const QFont& font) {
    auto* label = new CaptionLabel(background, foreground, font, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box);
    label->setText(text);
    return label;
}

}  // namespace sotsugyo::ui
