// The people of the pictures: graduates seen from behind, the principal behind his lectern.
#pragma once

#include "art/canvas.h"
#include "art/random.h"

namespace art {

struct Graduate {
    bool girl = true;
    QRgb hair = 0;
    bool ponytail = false;  // girls only: a tail instead of hair down the back
};

// A graduate of the school, chosen by the generator: mostly dark hair, boys and girls alike.
Graduate some_graduate(Random& random);

// A graduate seen from behind on a clear layer: head `unit` pixels wide, the back drawn `body`
// pixels below the head's foot; outlined. The layer's (unit, 0) is the top of the head's centre.
// Bowing, the head drops in front of the shoulders.
Canvas back_view(const Graduate& who, int unit, int body, bool bowing = false);

// The back of a folding chair in front of a graduate of head width `unit`, from `top` down.
void chair_back(Canvas& canvas, int cx, int unit, int top);

// The principal seen from the front, from the head to the waist: 28 x 34, outlined; his hands
// are drawn by the caller, which knows what they hold.
Canvas principal(bool bowing);

}  // namespace art
