// The window as it is created: the start of a run (loading pictures, hiding the overlay) comes
// after this.
#include "core/window_start.h"

namespace sotsugyo {

const WindowStart& window_start() {
    static const WindowStart start{
        .title = sj<u8"ぽるてぃか">(),
        .window_caption = sj<u8"ぽるてぃか             byﾓﾙﾃｨｰﾅ">(),
        .moji_l = sj<u8"ゲームスタート">(),
        .state_l = sj<u8"卒業ポイント">(),
        .progress = 30,
        .maximum = 100,
        .next_b = {sj<u8"すすむ">(), true},
        .kiritu_b = {sj<u8"起立">(), false},
        .kougeki_b = {sj<u8"攻撃">(), false},
        .magic_b = {sj<u8"まほう">(), false},
        .hatena_b = {sj<u8"？？？？">(), false},
        .level_reset_b = {sj<u8"ｌｖの初期化">(), true},
        .full_reset_b = {sj<u8"初期">(), true},
        .about_b = {sj<u8"ＡＢＯＵＴ">(), true},
        .edit_l_visible = false,
        .cg2_visible = true,
        .cg3_visible = false,
    };
    return start;
}

}  // namespace sotsugyo
