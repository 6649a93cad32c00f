// A picture control: one bitmap drawn stretched to the box without smoothing, optionally keyed.
#pragma once

#include <QImage>
#include <QWidget>

namespace sotsugyo::ui {

class PictureSlot : public QWidget {
    Q_OBJECT
  public:
    enum class Keying { opaque, bottom_left_key };

    PictureSlot(Keying keying, QWidget* parent);

    void set_image(QImage image);
    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Keying keying_;
    QImage image_;
};

}  // namespace sotsugyo::ui
