// The window program: start the game in its main window and serve events until it is closed.
#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "command_line.h"
#include "program_start.h"

int main(int argc, char** argv) {
    if (const auto answer = sotsugyo::app::answer_without_window(argc, argv)) {
        std::cout << *answer << std::flush;
        return std::cout ? 0 : 1;
    }
    QApplication app(argc, argv);
    // Qt has taken its own options; anything left is a mistake worth telling.
    const QStringList unknown = QCoreApplication::arguments().mid(1);
    if (!unknown.isEmpty()) {
        std::cerr << "sotsugyo: unknown option '" << unknown.first().toStdString()
                  << "' (see sotsugyo --help)\n";
        return 2;
    }
    const auto form = sotsugyo::ui::start_program();
    if (!form) return EXIT_FAILURE;
    return QApplication::exec();
}
