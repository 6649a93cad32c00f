// Where the progress is kept: in the program folder when the player may write into it, else in
// the player's own data folder. The front ends pass the environment in; the core reads none.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/game_folders.h"

namespace sotsugyo {

// One variable of the player's environment, or null when it is not set; an empty function sets
// none.
using Environment = std::function<const char*(const char* name)>;

// The game's folder among the player's data: $XDG_DATA_HOME/sotsugyo, or
// $HOME/.local/share/sotsugyo when XDG_DATA_HOME is unset, empty or relative (the XDG rules
// ignore a relative one); none when HOME is not absolute either.
std::optional<std::filesystem::path> data_folder(const Environment& environment);

// Whether the player may keep the progress in `folder`: a folder whose rights let the player
// write into it (the superuser's power over rights does not count), on a file system mounted for
// writing, that the system lets the player write, and that is not below /usr, which holds what
// is installed for the whole system.
bool folder_takes_saves(const std::filesystem::path& folder);

// The rule: the program folder when it takes saves, else the data folder.
GameFolders game_folders(const std::filesystem::path& program_folder,
                         bool program_folder_takes_saves, const Environment& environment);
// The same, asking the system whether the program folder takes saves.
GameFolders game_folders(const std::filesystem::path& program_folder,
                         const Environment& environment);

// The rule in words for the front ends' usage, then the save folder it chose for `folders` when
// they are known: lines, each ended by a line feed.
std::string save_folder_usage(const std::optional<GameFolders>& folders);

// Makes a save folder that is missing, and its missing parents, each with rights 0700 as the XDG
// rules ask; folders that exist keep theirs. Throws GameError with the game's I/O texts.
void make_save_folder(const std::filesystem::path& folder);

}  // namespace sotsugyo
