// The end of a start-up: the first frame of a window painted and handed to the screen.
#pragma once

#include <QObject>
#include <QWidget>

namespace sotsugyo::bench {

// Once `window` has painted its first frame, prints the time since the spawn (from the pair
// runner's environment variable) and the peak memory, then ends the event loop.
class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool seen_ = false;
};

}  // namespace sotsugyo::bench
