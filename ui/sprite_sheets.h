// The five sprite sheets compiled into the program, and where each frame lies on its sheet.
#pragma once

#include <QImage>
#include <QRect>
#include <array>

namespace sotsugyo::ui {

enum class Sheet { kiritu, kougeki, magic, dipura, yuki };

class SpriteSheets {
  public:
    // Each sheet is read from the program's resources when it is first drawn, not while the window
    // is being built, and stays in memory for the run.
    const QImage& image(Sheet sheet) const;
    int frames(Sheet sheet) const;
    // Frame k of a sheet: frames lie side by side from the left edge, each as high as the sheet.
    QRect frame(Sheet sheet, int k) const;

  private:
    mutable std::array<QImage, 5> images_;
};

}  // namespace sotsugyo::ui
