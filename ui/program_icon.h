// The program's icon: a mortarboard over a rolled-out diploma, 32 x 32, in the art palette.
#pragma once

#include <QIcon>

namespace sotsugyo::ui {

QIcon program_icon();

}  // namespace sotsugyo::ui
