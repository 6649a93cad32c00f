// A label: background over its whole box, plain text from the top, wrapped, one line per
// character height.
#pragma once

#include <QString>
#include <QWidget>

namespace sotsugyo::ui {

class CaptionLabel : public QWidget {
    Q_OBJECT
  public:
    CaptionLabel(QColor background, QColor foreground, const QFont& font, QWidget* parent);

    // Shown literally; a line feed starts a new line. Setting the same text repaints nothing.
    // It is also the label's accessible name, unless one is set.
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // Left (the default) or right: where each line stands in the box.
    void set_alignment(Qt::Alignment horizontal);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor background_;
    QColor foreground_;
    QString text_;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
};

// A label named `name` in `box` of `parent`, showing `text`.
CaptionLabel* make_label(QWidget* parent, const char* name, QRect box, const QString& text,
                         QColor background, QColor foreground, const QFont& font);

}  // namespace sotsugyo::ui
