// The key codes the game's name-box handler tells apart, as every front end reports them.
#pragma once

#include <cstdint>

namespace sotsugyo {

// Enter: the name is done and the ceremony goes on, as すすむ does.
inline constexpr uint16_t kEnterKey = 13;

}  // namespace sotsugyo
