// What the certificate and About windows share: their frame, their return button and how they
// open beside the main window.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace sotsugyo::ui {

// A fixed-size window with a title bar and a close box only, hidden until opened; closing it (or
// Escape) only hides it.
void make_secondary_window(QWidget& window, const char* name, const QString& caption,
                           QSize client_size, QColor background);

// "戻る": the window's owner decides what a press does.
QPushButton* make_return_button(QWidget* parent, QRect box);

// Hidden, or minimised by the window manager: opening it again shows it anew.
bool is_put_away(const QWidget& window);

// Puts the window's outer top left corner at `frame_top_left`, shows it (restored when minimised)
// and brings it to the front.
void bring_up_at(QWidget& window, QPoint frame_top_left);

}  // namespace sotsugyo::ui
