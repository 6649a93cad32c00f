// The art the build draws, as the game will read it: sizes and bit depths, key colours where
// overlays and command frames need them, frames that hold a drawing, palette pixels only, and
// the sheets and the seal compiled into the resource library.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "art/palette.h"
#include "art/program_icon_rows.h"
#include "picture/bitmap_header.h"

namespace {

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint32_t field(const QByteArray& bytes, int offset, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return value;
}

// The header fields the game relies on, read from the file's own bytes.
struct Header {
    int width, height, bits, compression;
};

Header header_of(const QByteArray& bytes) {
    return {static_cast<int>(field(bytes, 18, 4)), static_cast<int>(field(bytes, 22, 4)),
            static_cast<int>(field(bytes, 28, 2)), static_cast<int>(field(bytes, 30, 4))};
}

bool in_palette(QRgb c) {
    return std::find(art::kPalette.begin(), art::kPalette.end(), c) != art::kPalette.end();
}

// Everything a picture file must be: readable by the game's own rule, of its size and depth,
// drawn only in the palette and the key colour.
QImage checked_bitmap(const QString& path, int width, int height, int bits) {
    const QByteArray bytes = read(path);
    EXPECT_GT(bytes.size(), 54) << "missing or cut short";
    if (bytes.size() <= 54) return {};
    EXPECT_TRUE(sotsugyo::bitmap_header_is_valid(std::string_view(bytes.data(), bytes.size())));
    const Header h = header_of(bytes);
    EXPECT_EQ(h.width, width);
    EXPECT_EQ(h.height, height);
    EXPECT_EQ(h.bits, bits);
    EXPECT_EQ(h.compression, 0) << "uncompressed";
    const QImage image = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.size(), QSize(width, height));
    int strays = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != art::kKey && !in_palette(image.pixel(x, y))) ++strays;
    EXPECT_EQ(strays, 0) << "pixels outside the palette: a blended edge or a stray colour";
    return image;
}

int count_of(const QImage& image, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

const QString kCgDir = QStringLiteral(SOTSUGYO_GAME_DIR "/cg/");
const QString kResourceDir = QStringLiteral(SOTSUGYO_RESOURCE_DIR "/");
const QString kIconDir = QStringLiteral(SOTSUGYO_ICON_DIR "/");

TEST(GeneratedArt, ScenePicturesAre24BitAndOverlaysKeyedAtTheBottomLeft) {
    const struct {
        const char* file;
        bool overlay;
    } pictures[] = {
        {"bak.bmp", false},   {"bak2.bmp", false},  {"syosyo.bmp", false},
        {"touji1.bmp", true}, {"touji2.bmp", true}, {"bak3.bmp", true},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        const QImage image = checked_bitmap(kCgDir + p.file, 200, 150, 24);
        if (image.isNull()) continue;
        const int keyed = count_of(image, image.rect(), art::kKey);
        if (p.overlay) {
            EXPECT_EQ(image.pixel(0, 149), art::kKey);
            EXPECT_GT(keyed, 200 * 150 / 4) << "the stage should show through";
            EXPECT_GT(200 * 150 - keyed, 200 * 150 / 20) << "hardly anything drawn";
        } else {
            EXPECT_EQ(keyed, 0) << "a background never holds the key colour";
        }
    }
}

TEST(GeneratedArt, TheTwoSpeechPicturesShowDifferentPoses) {
    const QImage first = QImage(kCgDir + "touji1.bmp"), second = QImage(kCgDir + "touji2.bmp");
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    int changed = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) changed += first.pixel(x, y) != second.pixel(x, y);
    EXPECT_GT(changed, 1000);
}

TEST(GeneratedArt, SheetsHaveTheirSizesFramesAndKeyColours) {
    const struct {
        const char* file;
        int width, height, frames;
        bool command;  // painted on the key colour, which fills every corner of every frame
    } sheets[] = {
        {"kiritu.bmp", 200, 75, 2, true}, {"kougeki.bmp", 200, 75, 2, true},
        {"magic.bmp", 200, 75, 2, true},  {"dipura.bmp", 700, 100, 7, false},
        {"yuki.bmp", 150, 100, 3, false},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.file);
        const QString path = kResourceDir + "sheets/" + s.file;
        const QImage image = checked_bitmap(path, s.width, s.height, 8);
        if (image.isNull()) continue;
        EXPECT_EQ(QImage(path).format(), QImage::Format_Indexed8);
        const int w = s.width / s.frames;
        std::set<QByteArray> distinct;
        for (int k = 0; k < s.frames; ++k) {
            SCOPED_TRACE("frame " + std::to_string(k));
            const QRect frame(k * w, 0, w, s.height);
            const QImage pixels = image.copy(frame);
            distinct.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()),
                                       static_cast<int>(pixels.sizeInBytes())));
            const QRgb fill = s.command ? art::kKey : image.pixel(frame.topLeft());
            EXPECT_GT(w * s.height - count_of(image, frame, fill), w * s.height / 100)
                << "an empty frame";
            if (!s.command) {
                EXPECT_EQ(count_of(image, frame, art::kKey), 0) << "drawn opaque into a picture";
                continue;
            }
            for (const QPoint corner :
                 {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
                EXPECT_EQ(image.pixel(corner), art::kKey) << corner.x() << ", " << corner.y();
        }
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(s.frames)) << "two frames alike";
    }
}

TEST(GeneratedArt, SheetsAndSealAreCompiledIntoTheResourceLibrary) {
    for (const char* name : {"sheets/kiritu.bmp", "sheets/kougeki.bmp", "sheets/magic.bmp",
                             "sheets/dipura.bmp", "sheets/yuki.bmp", "pictures/seal.bmp"}) {
        SCOPED_TRACE(name);
        const QByteArray compiled = read(QStringLiteral(":/") + name);
        EXPECT_FALSE(compiled.isEmpty());
        EXPECT_EQ(compiled, read(kResourceDir + name));
    }
}

// White characters cut into red, which stay apart when the certificate stretches the seal.
TEST(GeneratedArt, TheSealIsARedSquareWithWhiteCharacters) {
    const QImage seal = checked_bitmap(kResourceDir + "pictures/seal.bmp", 30, 30, 24);
    ASSERT_FALSE(seal.isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 29), QPoint(29, 29)})
        EXPECT_EQ(seal.pixel(corner), art::pal::red);
    const int red = count_of(seal, seal.rect(), art::pal::red);
    const int white = count_of(seal, seal.rect(), art::pal::white);
    EXPECT_EQ(red + white, 30 * 30) << "red and white only";
    EXPECT_GT(red, white) << "a red ground";
    EXPECT_GT(white, 30 * 4) << "the characters";
}

// From the valedictory speech on, the overlay stands 51 window pixels to the left and its right
// edge ends inside the window, at x = 348: whatever touches the last columns of an overlay
// picture or a command frame ends there in a hard edge.
TEST(GeneratedArt, OverlaysKeepClearOfTheirRightEdge) {
    for (const char* file : {"kiritu.bmp", "kougeki.bmp", "magic.bmp"}) {
        SCOPED_TRACE(file);
        const QImage sheet(kResourceDir + "sheets/" + file);
        ASSERT_FALSE(sheet.isNull());
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(count_of(sheet, QRect(k * 100 + 98, 0, 2, 75), art::kKey), 2 * 75)
                << "frame " << k;
    }
    for (const char* file : {"touji1.bmp", "touji2.bmp", "bak3.bmp"}) {
        SCOPED_TRACE(file);
        const QImage picture(kCgDir + file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(count_of(picture, QRect(196, 0, 4, 150), art::kKey), 4 * 150);
    }
}

// Standing, the crowd hides every seat of the hall below it, wherever the overlay stands: at
// left 0 its frame columns 0-80 lie over the seats (x < 160 of the hall), moved 51 window
// pixels left its columns 13-93 do. Only the bottom-left pixel keeps the key.
TEST(GeneratedArt, TheRisingCrowdCoversTheSeatsAtEitherPlace) {
    const QImage sheet(kResourceDir + "sheets/kiritu.bmp");
    ASSERT_FALSE(sheet.isNull());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        EXPECT_EQ(count_of(sheet, QRect(k * 100 + 1, 51, 93, 24), art::kKey), 0);
        EXPECT_EQ(count_of(sheet, QRect(k * 100, 51, 1, 23), art::kKey), 0);
    }
}

// The diploma animation leaves its last frame on the stage until the hall is loaded again: that
// frame is the hall's own picture there, the principal back in his chair, so nothing changes
// when bak.bmp returns.
TEST(GeneratedArt, TheLastDiplomaFrameIsTheHallAsItStands) {
    const QImage sheet(kResourceDir + "sheets/dipura.bmp");
    const QImage hall(kCgDir + "bak.bmp");
    ASSERT_FALSE(sheet.isNull());
    ASSERT_FALSE(hall.isNull());
    const QImage last = sheet.copy(600, 0, 100, 100).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(last, hall.copy(50, 0, 100, 100).convertToFormat(QImage::Format_RGB32));
}

TEST(GeneratedArt, IconsAreSquarePngsWithAClearBackground) {
    for (const int size : {32, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage icon(kIconDir + QStringLiteral("icon-%1.png").arg(size), "PNG");
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, size - 1)), 0);
        int drawn = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = icon.pixel(x, y);
                if (qAlpha(c) == 0) continue;
                ++drawn;
                EXPECT_TRUE(in_palette(c)) << x << ", " << y;
            }
        EXPECT_GT(drawn, size * size / 3);
    }
}

// The desktop's 32-pixel icon is the window's own: the design's rows, pixel for pixel.
TEST(GeneratedArt, TheSmallIconIsTheDesignsRows) {
    const QImage icon(kIconDir + QStringLiteral("icon-32.png"), "PNG");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const char letter = art::kIconRows[static_cast<std::size_t>(y)][x];
            QRgb expected = 0;  // transparent
            for (const auto& [key, colour] : art::kIconColours)
                if (key == letter) expected = colour;
            const QRgb pixel = icon.pixel(x, y);
            EXPECT_EQ(qAlpha(pixel) == 0 ? QRgb{0} : pixel, expected) << x << ", " << y;
        }
}

}  // namespace
