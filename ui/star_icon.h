// The 16 x 16 star shown left of the proceed button's caption.
#pragma once

#include <QIcon>

namespace sotsugyo::ui {

QIcon star_icon();

}  // namespace sotsugyo::ui
