// Conversions between the game's code page 932 texts and Qt's strings.
#pragma once

#include <QString>

#include "core/sjis.h"

namespace sotsugyo::ui {

// The text exactly as it is, carriage returns included.
QString from_sjis(const sjis& text);

// The text as a label or box shows it: a carriage return starts a new line.
QString shown_text(const sjis& text);

// Code page 932 bytes of a text the player gave; a character without a form becomes '?'.
sjis to_sjis_text(const QString& text);

}  // namespace sotsugyo::ui
