// The game lives in the real executable's folder and draws its randomness from the time of day in
// UTC. The title goes into the boxes' captions by hand: as the application display name, X11 would
// append it to the window caption, which must stay exactly as defined.
#include "ui/program_start.h"

#include <QCoreApplication>
#include <cstdlib>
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
#include "ui/after_first_frame.h"
#include "ui/message_boxes.h"
#include "ui/no_sound_output.h"
#include "ui/sound_module.h"

namespace sotsugyo::ui {
namespace {

// The box, and the same words on stderr for a player who started the game from a terminal.
void tell_no_sound_output(const SoundOutputError& failure, const std::filesystem::path& program) {
    const NoSoundOutputText told = no_sound_output_text(failure.what(), program);
    std::cerr << "sotsugyo: " << told.text.toStdString() << std::endl;
    show_fatal_box(told.caption, told.text);
}

// Once the window is on the screen: the sound output, or the box and the end before any play.
void open_sound_after_first_frame(TForm1& form, SoundDevice device, OpenSound open_sound,
                                  const std::filesystem::path& program) {
    after_first_frame(form, [&form, device, open_sound = std::move(open_sound), program] {
        try {
            form.attach_sound(open_sound(device));
            return;
        } catch (const SoundOutputError& failure) {
            form.hide();
            tell_no_sound_output(failure, program);
        } catch (const std::exception& failure) {  // out of memory, or the system refusing a thread
            form.hide();
            show_error_box(nullptr, message_of(failure));
        }
        QCoreApplication::exit(EXIT_FAILURE);
    });
}

}  // namespace

std::unique_ptr<TForm1> start_program(SoundDevice sound_device, const Environment& environment,
                                      OpenSound open_sound) {
    install_accessibility();
    const uint32_t seed = seed_from_time_of_day(platform::utc_time_of_day());
    const auto program = platform::program_file();
    if (!program) {  // without its folder the game has neither pictures nor a save
        show_error_box(nullptr, to_sjis_lossy(std::string("プログラムのフォルダが分かりません (") +
                                              platform::kProgramFileSource + ")"));
        return nullptr;
    }
    if (!open_sound)
        open_sound = [module = sound_module_in(program->parent_path())](SoundDevice device) {
            return open_sound_module(module, device);
        };
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(game_folders(program->parent_path(), environment), seed,
                                        PictureEffects::sleep);
    } catch (const std::exception& failure) {  // out of memory, or the system refusing a thread
        show_error_box(nullptr, message_of(failure));
        return nullptr;
    }
    if (const auto notice = unread_notice(form->game()))
        std::cerr << "sotsugyo: " << *notice << std::endl;
    open_sound_after_first_frame(*form, sound_device, std::move(open_sound), *program);
    form->show();
    return form;
}

}  // namespace sotsugyo::ui
