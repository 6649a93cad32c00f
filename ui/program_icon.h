// The program's icon: a mortarboard over a rolled-out diploma, in 32, 64 and 128 pixels.
#pragma once

#include <QIcon>

namespace sotsugyo::ui {

QIcon program_icon();

}  // namespace sotsugyo::ui
