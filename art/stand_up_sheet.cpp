// kiritu: the nearest rows of the hall from behind, seated and then on their feet. The frames
// are doubled over the hall, so these graduates are seen close up, in front of its crowd.
#include "palette.h"
#include "people.h"
#include "sheets.h"

namespace art {
namespace {

struct Seat {
    int cx, unit, seated_top;
    Graduate who;
};

// The nearest two rows, back row first, chosen by hand so that boys and girls alternate. The
// outer ones keep clear of the bottom corners, so that the key colour stays there.
constexpr Seat kSeats[] = {
    {35, 9, 52, {false, pal::umber, false}}, {65, 9, 51, {true, pal::night, true}},
    {21, 12, 48, {true, pal::umber, false}}, {50, 12, 47, {false, pal::night, false}},
    {79, 12, 48, {true, pal::bark, true}},
};

// Seated, heads and shoulders show over the chair backs; standing, the backs rise above them.
Canvas frame(bool standing) {
    Canvas c = command_frame();
    const int rise = standing ? 18 : 0;
    for (const Seat& seat : kSeats) {
        const int top = seat.seated_top - rise;
        const int body = kCommandHeight - top - seat.unit - 3;
        c.blit(back_view(seat.who, seat.unit, body), seat.cx - seat.unit - 1, top);
        chair_back(c, seat.cx, seat.unit, seat.seated_top + seat.unit * 2 + 1);
        if (standing)  // the quick rise, in lines beside each head
            for (const int side : {-1, 1})
                c.vline(seat.cx + side * (seat.unit / 2 + 5), top + 1, top + 7, pal::white);
    }
    return c;
}

}  // namespace

Canvas stand_up_sheet() {
    return side_by_side({frame(false), frame(true)});
}

}  // namespace art
