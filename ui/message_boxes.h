// The three modal boxes of the window: a message, a yes/no question and the error box.
#pragma once

#include <QWidget>

#include "core/sjis.h"

namespace sotsugyo::ui {

// The program title: caption of plain message boxes and of error boxes.
QString program_title();

// "OK" only, no icon.
void show_message_box(QWidget* parent, const sjis& text);

// "はい(&Y)" (default) and "いいえ(&N)"; Esc and the close box answer no.
bool ask_yes_no_box(QWidget* parent, const sjis& text);

// Error icon and "OK"; the message ends with "." by the error box's rule.
void show_error_box(QWidget* parent, const sjis& message);

// The box of a failure that ends the program before any window exists: error icon, "OK", and a
// caption and text of its own.
void show_fatal_box(const QString& caption, const QString& text);

}  // namespace sotsugyo::ui
