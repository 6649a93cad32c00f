// kiritu: the whole hall rising, seen from behind in the rows nearest to us: half up in the
// first frame, on their feet in the second. The frames are doubled over the hall, and the crowd
// covers its seats wherever the overlay stands, at left 0 or 51 window pixels to the left; it
// ends, whole, before the frame's right edge, over the piano, so that no one is cut in half
// where the overlay's box ends.
#include <vector>

#include "art/hall.h"
#include "art/palette.h"
#include "art/people.h"
#include "art/random.h"
#include "art/sheets.h"

namespace art {
namespace {

struct Row {
    int unit;   // head width
    int pitch;  // from one graduate to the next
    int top;    // head top when standing; rising, the heads are `kHalfway` lower
    int right;  // where the row's last back ends
};

// Back row first. The rows end between 93 and 97: shifted left by the overlay's move, that
// still covers the seats up to kSeatsRight; the frame's last columns stay the key colour.
constexpr Row kRows[] = {
    {6, 10, 37, 97},
    {8, 13, 41, 95},
    {10, 17, 47, 93},
};
constexpr int kHalfway = 6;
// Moved 51 window pixels left, frame column x shows over the hall's x = 2x - 25.5.
static_assert(2 * 93 - 26 >= kSeatsRight, "the shortest row still covers the seats");

// Where each graduate of a row stands, from the right end leftwards, a little irregular.
std::vector<int> places(const Row& row, Random& random) {
    std::vector<int> centres;
    const int half_back = row.unit + row.unit / 2 - 1;
    for (int cx = row.right - half_back; cx > -row.unit * 2; cx -= row.pitch + random.range(-1, 1))
        centres.push_back(cx);
    return centres;
}

Canvas frame(bool standing) {
    Canvas c = command_frame();
    Random random(1999);
    for (const Row& row : kRows) {
        const int top = row.top + (standing ? 0 : kHalfway);
        const int body = kCommandHeight - top - row.unit;
        const std::vector<int> centres = places(row, random);
        for (const int cx : centres) {
            // Drawn in the same order in both frames, so that the same graduates rise.
            const Graduate who = some_graduate(random);
            const int lean = random.range(0, 1);
            const bool rushing = random.chance(35);
            c.blit(back_view(who, row.unit, body), cx - row.unit - 1, top + lean);
            if (!standing && rushing)  // the rush of rising, in short lines beside the head
                for (const int side : {-1, 1})
                    c.vline(cx + side * (row.unit / 2 + 3), top - 1, top + 2, pal::white);
        }
    }
    // The overlay's key is read from its bottom-left pixel.
    c.px(0, kCommandHeight - 1, kKey);
    return c;
}

}  // namespace

Canvas stand_up_sheet() {
    return side_by_side({frame(false), frame(true)});
}

}  // namespace art
