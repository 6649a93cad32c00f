// The game lives in the real executable's folder and draws its randomness from the time of day in
// UTC. The title goes into the boxes' captions by hand: as the application display name, X11 would
// append it to the window caption, which must stay exactly as defined.
#include "ui/program_start.h"

#include <exception>
#include <iostream>
#include <string>

#include "core/game_error.h"
#include "core/random.h"
#include "core/sjis.h"
#include "core/unread_notice.h"
#include "platform/program_file.h"
#include "platform/time_of_day.h"
#include "ui/accessibility.h"
#include "ui/message_boxes.h"
#include "ui/no_sound_output.h"

namespace sotsugyo::ui {
namespace {

// The box, and the same words on stderr for a player who started the game from a terminal.
void tell_no_sound_output(const SoundOutputError& failure, const std::filesystem::path& program) {
    const NoSoundOutputText told = no_sound_output_text(failure.what(), program);
    std::cerr << "sotsugyo: " << told.text.toStdString() << std::endl;
    show_fatal_box(told.caption, told.text);
}

}  // namespace

std::unique_ptr<TForm1> start_program(SoundDevice sound_device, const Environment& environment) {
    install_accessibility();
    const uint32_t seed = seed_from_time_of_day(platform::utc_time_of_day());
    const auto program = platform::program_file();
    if (!program) {  // without its folder the game has neither pictures nor a save
        show_error_box(nullptr, to_sjis_lossy(std::string("プログラムのフォルダが分かりません (") +
                                              platform::kProgramFileSource + ")"));
        return nullptr;
    }
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(game_folders(program->parent_path(), environment), seed,
                                        PictureEffects::sleep, sound_device);
    } catch (const SoundOutputError& failure) {
        tell_no_sound_output(failure, *program);
        return nullptr;
    } catch (const std::exception& failure) {  // out of memory, or the system refusing a thread
        show_error_box(nullptr, message_of(failure));
        return nullptr;
    }
    if (const auto notice = unread_notice(form->game()))
        std::cerr << "sotsugyo: " << *notice << std::endl;
    form->show();
    return form;
}

}  // namespace sotsugyo::ui
