// The points gauge: a bar filled over exactly q = floor(100 * progress / maximum) per cent.
#pragma once

#include <QWidget>
#include <cstdint>

namespace sotsugyo::ui {

class Gauge : public QWidget {
    Q_OBJECT
  public:
    explicit Gauge(QWidget* parent);

    // Progress is kept within 0 ... maximum; a lower maximum pulls the progress down.
    void set_progress(int32_t progress);
    void set_max(int32_t maximum);

    int32_t progress() const { return progress_; }
    int32_t maximum() const { return maximum_; }
    int percent() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Repaints and tells assistive technology when the whole percentage is not `before`.
    void show_if_percent_changed(int before);

    int32_t progress_ = 0;
    int32_t maximum_ = 0;
};

}  // namespace sotsugyo::ui
