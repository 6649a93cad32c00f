// The sheets are generated at build time into the resources as :/sheets/NAME.bmp.
#include "ui/sprite_sheets.h"

#include <cstddef>
#include <iterator>

#include "core/picture_files.h"
#include "ui/compiled_pictures.h"

namespace sotsugyo::ui {
namespace {

struct SheetFile {
    Sheet sheet;
    const char* file;  // under :/sheets/
    int frames;
};

// In the order of Sheet, so that a sheet's number is its place here.
constexpr SheetFile kSheetFiles[] = {
    {Sheet::kiritu, picture_files::kStandUpSheet, 2},
    {Sheet::kougeki, picture_files::kHitSheet, 2},
    {Sheet::magic, picture_files::kMagicSheet, 2},
    {Sheet::dipura, picture_files::kDiplomaSheet, 7},
    {Sheet::yuki, picture_files::kSnowSheet, 3},
};

constexpr bool in_sheet_order() {
    for (std::size_t i = 0; i < std::size(kSheetFiles); ++i)
        if (static_cast<std::size_t>(kSheetFiles[i].sheet) != i) return false;
    return true;
}
static_assert(in_sheet_order());

const SheetFile& file_of(Sheet sheet) {
    return kSheetFiles[static_cast<std::size_t>(sheet)];
}

}  // namespace

const QImage& SpriteSheets::image(Sheet sheet) const {
    QImage& image = images_[static_cast<std::size_t>(sheet)];
    if (image.isNull())
        image =
            compiled_bitmap(QStringLiteral(":/sheets/") + QString::fromLatin1(file_of(sheet).file));
    return image;
}

int SpriteSheets::frames(Sheet sheet) const {
    return file_of(sheet).frames;
}

QRect SpriteSheets::frame(Sheet sheet, int k) const {
    const int width = image(sheet).width() / frames(sheet);
    return {k * width, 0, width, image(sheet).height()};
}

}  // namespace sotsugyo::ui
