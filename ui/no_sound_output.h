// What a player is told when the sound output cannot be opened: why, and the exact command that
// plays without sound.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace sotsugyo::ui {

struct NoSoundOutputText {
    QString caption;
    QString text;  // Japanese, then English
};

// `reason` is SDL's (UTF-8); `program` is the real path of the running program.
NoSoundOutputText no_sound_output_text(const std::string& reason,
                                       const std::filesystem::path& program);

// `program --no-sound`, quoted for a shell where the path needs it.
QString silent_command(const std::filesystem::path& program);

}  // namespace sotsugyo::ui
