// The list of artwork, in the order the contact sheet shows it.
#include "art/catalogue.h"

#include "art/artwork.h"
#include "art/hall.h"
#include "art/seal.h"
#include "art/sheets.h"
#include "core/picture_files.h"

namespace art {

namespace files = sotsugyo::picture_files;

const std::vector<Artwork>& catalogue() {
    // Built once on the first call and kept until the program ends; each entry holds a function,
    // so no picture is drawn until its draw is called.
    static const std::vector<Artwork> all = {
        {files::kTitle, Kind::scene, title_picture},
        {files::kHall, Kind::scene, [] { return hall(); }},
        {files::kDiploma, Kind::scene, diploma_picture},
        {files::kSpeechFirstPose, Kind::scene, [] { return speech_picture(1); }},
        {files::kSpeechSecondPose, Kind::scene, [] { return speech_picture(2); }},
        {files::kCelebration, Kind::scene, celebration_picture},
        {files::kStandUpSheet, Kind::sheet, stand_up_sheet},
        {files::kHitSheet, Kind::sheet, hit_sheet},
        {files::kMagicSheet, Kind::sheet, magic_sheet},
        {files::kSnowSheet, Kind::sheet, snow_sheet},
        {files::kDiplomaSheet, Kind::sheet, diploma_sheet},
        {"seal.bmp", Kind::resource, seal_picture},
        {"icon-32.png", Kind::icon, small_icon_picture},
        {"icon-64.png", Kind::icon, [] { return icon_picture(64); }},
        {"icon-128.png", Kind::icon, [] { return icon_picture(128); }},
    };
    // Callers get the same vector every time; lambdas in it pass the arguments speech_picture and
    // icon_picture need, so each draw has the Canvas() shape.
    return all;
}

}  // namespace art
