// The failures of loading a picture file, as every front end reports them.
#pragma once

#include <filesystem>

#include "core/game_error.h"

namespace sotsugyo {

inline GameError picture_cannot_open(const std::filesystem::path& file) {
    return GameError(sj<u8"ﾌｧｲﾙ ">() + to_sjis_lossy(file.string()) + sj<u8" は開けません">());
}

inline GameError picture_not_a_bitmap() {
    return GameError(sj<u8"ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です">());
}

}  // namespace sotsugyo
