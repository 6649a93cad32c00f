// The game lives in the real executable's folder and draws its randomness from the time of day in
// UTC. The title goes into the boxes' captions by hand: as the application display name, X11 would
// append it to the window caption, which must stay exactly as defined.
#include "program_start.h"

#include <QDateTime>
#include <exception>

#include "message_boxes.h"
#include "program_folder.h"
#include "random.h"
#include "sjis.h"

namespace sotsugyo::ui {

std::unique_ptr<TForm1> start_program() {
    const QTime now = QDateTime::currentDateTimeUtc().time();
    const uint32_t seed = seed_from_time_of_day(now.hour(), now.minute(), now.second(), now.msec());
    const auto folder = program_folder();
    if (!folder) {  // without its folder the game has neither pictures nor a save
        show_error_box(nullptr,
                       to_sjis_lossy("プログラムのフォルダが分かりません (/proc/self/exe)"));
        return nullptr;
    }
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(*folder, seed);
    } catch (const std::exception& e) {  // the sound output that cannot start
        show_error_box(nullptr, to_sjis_lossy(e.what()));
        return nullptr;
    }
    form->show();
    return form;
}

}  // namespace sotsugyo::ui
