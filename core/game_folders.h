// The two folders of a run: the program's own files, and the one its progress is saved in.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace sotsugyo {

struct GameFolders {
    // One folder for both, as a build, an install in the home folder or a copy on a stick has it.
    GameFolders(std::filesystem::path folder = {})  // NOLINT(google-explicit-constructor)
        : program(folder), save(std::move(folder)) {}
    GameFolders(std::filesystem::path program_folder,
                std::optional<std::filesystem::path> save_folder)
        : program(std::move(program_folder)), save(std::move(save_folder)) {}

    // cg/, 1.wav, 1.mid, and the fresh my.dat that a first start in another save folder reads.
    std::filesystem::path program;
    // my.dat and what the save writes beside it; none when the player may write nowhere.
    std::optional<std::filesystem::path> save;
};

}  // namespace sotsugyo
