// The sheets are generated at build time into the resources as :/sheets/NAME.bmp.
#include "sprite_sheets.h"

#include <cstddef>

#include "compiled_pictures.h"

namespace sotsugyo::ui {
namespace {

struct SheetFile {
    Sheet sheet;
    const char* resource;
    int frames;
};

constexpr SheetFile kSheetFiles[] = {
    {Sheet::kiritu, ":/sheets/kiritu.bmp", 2}, {Sheet::kougeki, ":/sheets/kougeki.bmp", 2},
    {Sheet::magic, ":/sheets/magic.bmp", 2},   {Sheet::dipura, ":/sheets/dipura.bmp", 7},
    {Sheet::yuki, ":/sheets/yuki.bmp", 3},
};

const SheetFile& file_of(Sheet sheet) {
    for (const SheetFile& file : kSheetFiles)
        if (file.sheet == sheet) return file;
    return kSheetFiles[0];  // every sheet is in the table
}

std::size_t index_of(Sheet sheet) {
    return static_cast<std::size_t>(sheet);
}

}  // namespace

SpriteSheets::SpriteSheets() {
    register_compiled_pictures();
    for (const SheetFile& file : kSheetFiles)
        images_[index_of(file.sheet)] = QImage(QString::fromLatin1(file.resource), "BMP");
}

const QImage& SpriteSheets::image(Sheet sheet) const {
    return images_[index_of(sheet)];
}

QRect SpriteSheets::frame(Sheet sheet, int k) const {
    const int width = image(sheet).width() / file_of(sheet).frames;
    return {k * width, 0, width, image(sheet).height()};
}

}  // namespace sotsugyo::ui
