// The icon's rows; its letters name colours of the 16-colour palette.
#include "program_icon.h"

#include <QPixmap>
#include <array>

#include "pixel_art.h"

namespace sotsugyo::ui {

QIcon program_icon() {
    static constexpr std::array<const char*, 32> rows = {
        "................................", "................................",
        "...............gkg..............", ".............gkkkkkg............",
        "..........gkkkkkkkkkkkg.........", "........gkkkkkkkkkkkkkkkg.......",
        ".....gkkkkkkkkkkkkkkkkkkkkkg....", "..gkkkkkkkkkkkkkyyyyyyyyyyykkkg.",
        ".....gkkkkkkkkkkkkkkkkkkkkyg....", "........gkkkkkkkkkkkkkkkg.y.....",
        ".........kkkkkkkkkkkkkkk..y.....", ".........kkkkkkkkkkkkkkk..y.....",
        ".........kkkkkkkkkkkkkkk..y.....", ".........kkkkkkkkkkkkkkk..y.....",
        ".........kkkkkkkkkkkkkkk.yyy....", ".........ggggggggggggggg.yyy....",
        ".........................yyy....", "................................",
        "..s............rr............s..", "..sssssssssssssrrsssssssssssss..",
        "..sswwwwwwwwwwwrrwwwwwwwwwwwss..", "..sswwwwwwwwwwwrrwwwwwwwwwwwss..",
        "..sswggggggggwwrrwwggggggggwss..", "..sswwwwwwwwwwwrrwwwwwwwwwwwss..",
        "..sswggggggggwwrrwwggggggggwss..", "..sswwwwwwwwwwwrrwwwwwwwwwwwss..",
        "..sssssssssssssrrsssssssssssss..", "..s..........rrrrrr..........s..",
        ".............rr..rr.............", "................................",
        "................................", "................................",
    };
    return QIcon(QPixmap::fromImage(draw_rows(rows, {{'k', qRgb(0, 0, 0)},
                                                     {'g', qRgb(128, 128, 128)},
                                                     {'s', qRgb(192, 192, 192)},
                                                     {'w', qRgb(255, 255, 255)},
                                                     {'y', qRgb(255, 255, 0)},
                                                     {'r', qRgb(255, 0, 0)}})));
}

}  // namespace sotsugyo::ui
