// The list of artwork, in the order the contact sheet shows it.
#include "art/catalogue.h"

#include "art/artwork.h"
#include "art/hall.h"
#include "art/seal.h"
#include "art/sheets.h"

namespace art {

const std::vector<Artwork>& catalogue() {
    static const std::vector<Artwork> all = {
        {"bak2.bmp", Kind::scene, title_picture},
        {"bak.bmp", Kind::scene, [] { return hall(); }},
        {"syosyo.bmp", Kind::scene, diploma_picture},
        {"touji1.bmp", Kind::scene, [] { return speech_picture(1); }},
        {"touji2.bmp", Kind::scene, [] { return speech_picture(2); }},
        {"bak3.bmp", Kind::scene, celebration_picture},
        {"kiritu.bmp", Kind::sheet, stand_up_sheet},
        {"kougeki.bmp", Kind::sheet, hit_sheet},
        {"magic.bmp", Kind::sheet, magic_sheet},
        {"yuki.bmp", Kind::sheet, snow_sheet},
        {"dipura.bmp", Kind::sheet, diploma_sheet},
        {"seal.bmp", Kind::resource, seal_picture},
        {"icon-32.png", Kind::icon, small_icon_picture},
        {"icon-64.png", Kind::icon, [] { return icon_picture(64); }},
        {"icon-128.png", Kind::icon, [] { return icon_picture(128); }},
    };
    return all;
}

}  // namespace art
