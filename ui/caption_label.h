// A label: background over its whole box, plain text from the top left, wrapped, one line per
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
    void setText(const QString& text);
    const QString& text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor background_;
    QColor foreground_;
    QString text_;
};

}  // namespace sotsugyo::ui
