// The run state and the saved record, with the widths the rules rely on.
#pragma once

#include <cstdint>

#include "core/sjis.h"

namespace sotsugyo {

// What one run plays with; the byte-wide fields wrap by their type.
struct RunState {
    int32_t point = 0;
    int32_t teki_hp = 0;
    int32_t teki_max = 0;  // 0: no battle is running
    uint8_t scene = 0;
    uint8_t lv = 0;
    sjis my_name;
    sjis girl_name;
    sjis boy_name;
    sjis guest_name;
    uint8_t yuki_koma = 0;
    bool yuki_on = false;
};

// The progress that outlives a run (the record `tmy` of my.dat), in the order of its lines.
struct SavedRecord {
    sjis head;
    int32_t play_count = 0;
    int32_t save_lv = 0;
    int32_t clear = 0;
    int32_t kaisu = 0;
    sjis last_my_name;
    sjis last_girl_name;
    sjis last_boy_name;
};

}  // namespace sotsugyo
