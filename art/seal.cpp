// A red seal as pressed on paper: a square frame round 校長之印, read in columns from the right.
#include "seal.h"

#include "lettering.h"
#include "palette.h"

namespace art {

Canvas seal(int size) {
    Canvas layer(size, size);
    const int frame = size >= 24 ? 2 : 1;
    layer.rect(0, 0, size, size, pal::red);
    layer.rect(frame, frame, size - 2 * frame, size - 2 * frame, kClear);
    if (size >= 28) {
        const int cell = (size - 2 * frame - 2) / 2;
        const Letters letters{Face::gothic, cell};
        const Canvas right = vertical_lettering(QStringLiteral("校長"), letters, pal::red, 0);
        const Canvas left = vertical_lettering(QStringLiteral("之印"), letters, pal::red, 0);
        const int top = (size - right.height()) / 2;
        layer.blit(right, size / 2 + (cell - right.width()) / 2, top);
        layer.blit(left, size / 2 - cell + (cell - left.width()) / 2, top);
    } else {
        // Too small for four characters: the last one alone still reads as a seal.
        const Canvas mark =
            lettering(QStringLiteral("印"), {Face::gothic, size - 2 * frame - 2}, pal::red);
        layer.blit(mark, (size - mark.width()) / 2, (size - mark.height()) / 2);
    }
    return layer;
}

Canvas seal_picture() {
    Canvas picture(30, 30, pal::white);
    picture.blit(seal(30), 0, 0);
    return picture;
}

}  // namespace art
