// What kind each scene of the ceremony is: the one place that says which scenes stand up or fight.
#pragma once

#include <cstdint>

namespace sotsugyo {

enum class SceneKind { stand_up, battle, other };

// Stand-up and battle scenes end with the three commands enabled, every other scene with すすむ.
constexpr SceneKind kind_of(uint8_t scene) {
    switch (scene) {
        case 5:
        case 11:
        case 16:
        case 22:
        case 35: return SceneKind::stand_up;
        case 7:
        case 13:
        case 18:
        case 31: return SceneKind::battle;
        default: return SceneKind::other;
    }
}

// Where a death leaves the scene number; the next press runs the restart scene after it.
constexpr uint8_t kDeathScene = 99;
constexpr uint8_t kRestartScene = kDeathScene + 1;

}  // namespace sotsugyo
