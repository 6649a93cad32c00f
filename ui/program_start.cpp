// The game lives in the executable's folder and draws its randomness from the time of day in UTC.
// The title goes into the boxes' captions by hand: as the application display name, X11 would
// append it to the window caption, which must stay exactly as defined.
#include "program_start.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include "random.h"

namespace sotsugyo::ui {

std::unique_ptr<TForm1> start_program() {
    const QTime now = QDateTime::currentDateTimeUtc().time();
    const uint32_t seed = seed_from_time_of_day(now.hour(), now.minute(), now.second(), now.msec());
    const std::filesystem::path folder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    auto form = std::make_unique<TForm1>(folder, seed);
    form->show();
    return form;
}

}  // namespace sotsugyo::ui
