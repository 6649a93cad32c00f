// Both front ends judge a picture file by the same rule: the same verdict and the same error text
// for crafted bitmaps, other formats and files that are no files.
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <optional>

#include "core/game_error.h"
#include "tests/ui/support.h"
#include "text/text_display.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui::test {
namespace {

// A bitmap file built field by field, so that each row can bend one of them.
struct Crafted {
    // Defaults describe a valid 4 x 3, 24-bit, uncompressed bitmap with a 40-byte info header:
    // rows of 12 bytes, 36 bytes of pixels, 90 bytes in all.
    int32_t width = 4;
    int32_t height = 3;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t colours_used = 0;
    uint32_t info_bytes = 40;
    std::string palette;
    std::optional<std::string> pixels;  // default: every row present, all grey
    // When set, replaces the offset that would point just past the headers and palette.
    std::optional<uint32_t> pixel_offset;
    std::size_t cut = 0;  // bytes taken off the end

    QByteArray bytes() const {
        std::string out = "BM";
        // Writes little-endian, low byte first, as the bitmap format stores its fields.
        const auto u16 = [&](uint32_t v) {
            out += static_cast<char>(v & 0xFF);
            out += static_cast<char>((v >> 8) & 0xFF);
        };
        const auto u32 = [&](uint32_t v) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        // Rows are padded to a multiple of 4 bytes: width 4 at 24 bits gives (96 + 31) / 32 * 4 =
        // 12, width 1 gives 4; 64-bit arithmetic keeps widths like INT32_MAX from overflowing.
        const int64_t row = (int64_t{width} * bits + 31) / 32 * 4;
        const std::string data =
            pixels ? *pixels
                   : std::string(static_cast<std::size_t>(row * std::abs(height)), '\x80');
        const uint32_t offset =
            pixel_offset.value_or(static_cast<uint32_t>(14 + info_bytes + palette.size()));
        // The file size field counts headers, palette and pixels before any cut, so a cut file
        // claims more than it holds.
        u32(static_cast<uint32_t>(14 + info_bytes + palette.size() + data.size()));
        u32(0);
        u32(offset);
        u32(info_bytes);
        u32(static_cast<uint32_t>(width));
        u32(static_cast<uint32_t>(height));
        u16(1);
        u16(bits);
        u32(compression);
        // Image size field set to the pixel bytes actually written.
        u32(static_cast<uint32_t>(data.size()));
        u32(2835);
        u32(2835);
        u32(colours_used);
        u32(0);
        // Pads the info header with zeros up to info_bytes: with 4000 that adds 3960 zero bytes
        // after the 40 written.
        out.resize(14 + info_bytes, '\0');
        out += palette + data;
        // The cut is clamped to the file's size; the default 90 bytes cut by 4 leave 86, four
        // pixel bytes short.
        out.resize(out.size() - std::min(cut, out.size()));
        return QByteArray::fromStdString(out);
    }
};

// Each entry is four bytes, blue, green and red all equal to the index, then zero; 256 colours
// give 1024 bytes.
std::string grey_palette(int colours) {
    std::string palette;
    for (int i = 0; i < colours; ++i) palette += std::string(3, static_cast<char>(i)) + '\0';
    return palette;
}

// What a front end said of a file: empty for a loaded picture, else the error's text.
template <typename Load>
QString verdict(Load&& load) {
    try {
        load();
        return {};
    } catch (const GameError& e) {
        return from_sjis(e.message());
    }
}

// The error text that every crafted file that does not load must produce in both front ends.
const QString kNotABitmap = QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です");

}  // namespace

class PictureVerdictTest : public QObject {
    Q_OBJECT
  private slots:
    void crafted_files_data();
    void crafted_files();
    void files_that_are_no_files_data();
    void files_that_are_no_files();
};

void PictureVerdictTest::crafted_files_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    // Fields not named in a row keep Crafted's defaults.
    const auto row = [](const char* tag, const Crafted& c, bool loads) {
        QTest::newRow(tag) << c.bytes() << loads;
    };
    row("24 bits", {}, true);
    row("one pixel", {.width = 1, .height = 1}, true);
    row("rows stored top-down", {.height = -3}, true);
    // 8-bit rows take (32 + 31) / 32 * 4 = 4 bytes, 12 for the three rows, after a 1024-byte
    // palette.
    row("8 bits with a palette", {.bits = 8, .palette = grey_palette(256)}, true);
    // Three palette entries, 12 bytes, where 4 bits would allow 16; the default pixel offset
    // follows those 12 bytes.
    row("4 bits with a short palette", {.bits = 4, .colours_used = 3, .palette = grey_palette(3)},
        true);
    row("the game's own size", {.width = 200, .height = 150}, true);
    row("largest side allowed", {.width = 2048, .height = 1}, true);
    row("run-length 8 bits",
        {.bits = 8,
         .compression = 1,
         .palette = grey_palette(256),
         .pixels = std::string("\x04\x01\x00\x00\x04\x02\x00\x00\x04\x03\x00\x01", 12)},
        true);

    row("truncated file header", {.cut = 60}, false);
    row("truncated info header", {.cut = 40}, false);
    row("truncated pixels", {.cut = 4}, false);
    row("pixel offset past the end", {.pixel_offset = 5000}, false);
    row("zero width", {.width = 0}, false);
    row("zero height", {.height = 0}, false);
    row("negative width", {.width = -4, .pixels = std::string(48, '\0')}, false);
    // 14 + 40 header bytes and 100 pixel bytes make 154, against a claimed 2^31 - 1 by 2^31 - 1
    // pixels.
    row("2^31 x 2^31 pixels in 154 bytes",
        {.width = INT32_MAX, .height = INT32_MAX, .pixels = std::string(100, '\0')}, false);
    // 3000 exceeds the 2048 accepted in the largest-side row.
    row("wider than any picture", {.width = 3000, .height = 2}, false);
    // Negative height, so 3000 rows stored top-down, again past the largest side.
    row("higher than any picture", {.width = 1, .height = -3000}, false);
    row("bit depth 7", {.bits = 7}, false);
    row("info header too long", {.info_bytes = 4000}, false);
    row("run-length runs past the row",
        {.bits = 8,
         .compression = 1,
         .palette = grey_palette(256),
         .pixels = std::string("\xFF\x01\x00\x01", 4)},
        false);
    row("run-length without its end",
        {.bits = 8,
         .compression = 1,
         .palette = grey_palette(256),
         .pixels = std::string("\x04\x01\x00\x00", 4)},
        false);
    row("run-length literal past the data",
        {.bits = 8,
         .compression = 1,
         .palette = grey_palette(256),
         .pixels = std::string("\x00\x04\x01\x02", 4)},
        false);
    row("run-length on 24 bits", {.compression = 1, .pixels = std::string("\x00\x01", 2)}, false);
    // colours_used far above the 256 entries that 8 bits can index.
    row("palette larger than the depth allows",
        {.bits = 8, .colours_used = 100000, .palette = grey_palette(16)}, false);
    // 256 entries claim 1024 palette bytes, but only 64 are written before the pixels, which start
    // at the default offset.
    row("palette running into the pixels",
        {.bits = 8, .colours_used = 256, .palette = grey_palette(16)}, false);
    // Length given explicitly because the signature contains zero bytes that would otherwise end
    // the literal.
    QTest::newRow("a PNG renamed") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("not a bitmap at all, just some text") << false;
}

// Each file is loaded as cg/probe.bmp both by TextDisplay and by the window; the two verdicts must
// match each other and the expected one.
void PictureVerdictTest::crafted_files() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    ProgramFolder folder;
    folder.write(QStringLiteral("cg/probe.bmp"), bytes);
    const std::filesystem::path file = folder.path() / "cg" / "probe.bmp";

    TextDisplay text(folder.path(), [](const sjis&) { return false; });
    const auto form = shown_form(folder);
    const QString text_verdict = verdict([&] { text.load_picture(Control::cg, file); });
    const QString window_verdict = verdict([&] { form->load_picture(Control::cg, file); });
    QCOMPARE(window_verdict, text_verdict);
    QCOMPARE(text_verdict, loads ? QString() : kNotABitmap);
}

void PictureVerdictTest::files_that_are_no_files_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO with no writer") << QStringLiteral("fifo");
    QTest::newRow("a link to an endless device") << QStringLiteral("zero");
    QTest::newRow("a link to an empty device") << QStringLiteral("null");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("missing") << QStringLiteral("missing");
}

// None of these may block or read without end; each gives the picture's "cannot open" text.
void PictureVerdictTest::files_that_are_no_files() {
    QFETCH(QString, kind);
    ProgramFolder folder;
    const std::filesystem::path file = folder.path() / "cg" / "probe.bmp";
    // Each kind puts a different entry that is not a regular file at the picture's path; missing
    // leaves the path empty.
    if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
    if (kind == QLatin1String("zero")) QCOMPARE(::symlink("/dev/zero", file.c_str()), 0);
    if (kind == QLatin1String("null")) QCOMPARE(::symlink("/dev/null", file.c_str()), 0);
    if (kind == QLatin1String("folder")) QVERIFY(std::filesystem::create_directory(file));

    TextDisplay text(folder.path(), [](const sjis&) { return false; });
    const auto form = shown_form(folder);
    const QString text_verdict = verdict([&] { text.load_picture(Control::cg, file); });
    const QString window_verdict = verdict([&] { form->load_picture(Control::cg, file); });
    QCOMPARE(window_verdict, text_verdict);
    // The expected text embeds the file's full path.
    QCOMPARE(text_verdict,
             QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(QString::fromStdString(file.string())));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::PictureVerdictTest)
#include "picture_verdict_test.moc"
