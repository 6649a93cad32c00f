// The principal's red square seal: four characters from 30 pixels up, 印 alone from 14.
#pragma once

#include "art/canvas.h"

namespace art {

// The seal on a clear layer, `size` pixels square.
Canvas seal(int size);
// The certificate's seal picture: 30 x 30 on the certificate's white.
Canvas seal_picture();

}  // namespace art
