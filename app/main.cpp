// The window program: start the game in its main window and serve events until it is closed.
#include <QApplication>
#include <cstdlib>

#include "program_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto form = sotsugyo::ui::start_program();
    if (!form) return EXIT_FAILURE;
    return QApplication::exec();
}
