// The certificate window: a white sheet made out to the player, with the principal's seal.
#pragma once

#include <QPoint>
#include <QPushButton>
#include <QWidget>

#include "core/sjis.h"
#include "ui/caption_label.h"
#include "ui/picture_slot.h"

namespace sotsugyo::ui {

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    // Hidden until opened; a window of `owner`, which connects the return button.
    explicit TForm2(QWidget* owner);

    // Moves the window to `frame_top_left` and brings it to the front. Only a hidden or minimised
    // window takes `name_line`: reopening an open one leaves its name as it is.
    void open_at(QPoint frame_top_left, const sjis& name_line);

    CaptionLabel* Label3 = nullptr;
    CaptionLabel* n_l = nullptr;
    CaptionLabel* Label1 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label4 = nullptr;
    PictureSlot* Image1 = nullptr;
    CaptionLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;

  private:
    // The name line keeps its right edge and takes the width of its text.
    void set_name_line(const QString& text);
    // Built with the first text at its known width: measuring would load the face's glyphs while
    // the program starts, for a window nobody has opened yet.
    void place_name_line(const QString& text, int width);
};

}  // namespace sotsugyo::ui
