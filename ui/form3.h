// The About window: the game's aim, hints on the commands and the credits.
#pragma once

#include <QPoint>
#include <QPushButton>
#include <QWidget>

#include "ui/caption_label.h"

namespace sotsugyo::ui {

class TForm3 : public QWidget {
    Q_OBJECT
  public:
    // Hidden until opened; a window of `owner`, which connects the return button.
    explicit TForm3(QWidget* owner);

    // Moves the window to `frame_top_left` and brings it to the front.
    void open_at(QPoint frame_top_left);

    CaptionLabel* Label1 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label5 = nullptr;
    CaptionLabel* Label6 = nullptr;
    CaptionLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace sotsugyo::ui
