// The names of the picture files: the scene pictures in the program folder's cg/, and the sprite
// sheets compiled into the window. The game, the window and the drawing program name them from
// here, and art/CMakeLists.txt reads its lists of outputs from this file: keep one name a line.
#pragma once

#include <array>

namespace sotsugyo::picture_files {

// The folder of the scene pictures, inside the program folder.
inline constexpr const char* kSceneFolder = "cg";

// Scene pictures, in cg/.
inline constexpr const char* kTitle = "bak2.bmp";
inline constexpr const char* kHall = "bak.bmp";
inline constexpr const char* kDiploma = "syosyo.bmp";
inline constexpr const char* kSpeechFirstPose = "touji1.bmp";
inline constexpr const char* kSpeechSecondPose = "touji2.bmp";
inline constexpr const char* kCelebration = "bak3.bmp";

inline constexpr std::array kScenePictures = {
    kTitle, kHall, kDiploma, kSpeechFirstPose, kSpeechSecondPose, kCelebration};

// Sprite sheets, compiled in as :/sheets/NAME.
inline constexpr const char* kStandUpSheet = "kiritu.bmp";
inline constexpr const char* kHitSheet = "kougeki.bmp";
inline constexpr const char* kMagicSheet = "magic.bmp";
inline constexpr const char* kDiplomaSheet = "dipura.bmp";
inline constexpr const char* kSnowSheet = "yuki.bmp";

}  // namespace sotsugyo::picture_files
