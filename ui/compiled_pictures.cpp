#include "ui/compiled_pictures.h"

#include <QtGlobal>

// Outside any namespace: the registration is a global function of the generated resource code.
static void register_resources() {
    Q_INIT_RESOURCE(sotsugyo_sheets);
}

namespace sotsugyo::ui {

void register_compiled_pictures() {
    register_resources();
}

}  // namespace sotsugyo::ui
