// Sets text with the IPA faces: no anti-aliasing, cut tight, so it can be centred by its ink.
#include "art/lettering.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

// Two family names, one per face: gothic at index 0 and every other face at index 1. They are
// filled by load_faces, so any lettering must come after it.
QString& family(Face face) {
    static QString families[2];
    return families[face == Face::gothic ? 0 : 1];
}

// Registers the font file with Qt and returns the first family name it provides. It throws if Qt
// refuses the file, so a bad font path stops the program before anything is drawn.
QString load(const QString& file) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) throw std::runtime_error("cannot load the font " + file.toStdString());
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

// The smallest rectangle holding every drawn pixel.
Canvas tight(const Canvas& canvas) {
    // The bounds start inverted, so the first inked pixel sets all four. A canvas with no ink
    // leaves right at -1.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.at(x, y)) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // With no ink at all, for example text of only spaces, a 1×1 clear canvas is returned rather
    // than a zero-sized one.
    if (right < 0) return Canvas(1, 1);
    // Width and height count both edges: ink from x = 3 to x = 7 gives a width of 5.
    return canvas.cut(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace

void load_faces(const QString& gothic_file, const QString& mincho_file) {
    family(Face::gothic) = load(gothic_file);
    family(Face::mincho) = load(mincho_file);
}

Canvas lettering(const QString& text, Letters letters, QRgb colour) {
    QFont font(family(letters.face));
    font.setPixelSize(letters.size);
    font.setBold(letters.bold);
    // With no anti-aliasing, each pixel is either the pen colour or clear. The alpha test in tight
    // relies on that, and no fallback font is merged in.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    // The canvas is oversized so that ink cannot be clipped. At size 12 with 3 characters it is
    // 60×24, and the baseline sits at (6, 18), leaving room above and below it.
    Canvas canvas(letters.size * (static_cast<int>(text.size()) + 2), letters.size * 2);
    QPainter painter(&canvas.image());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(colour));
    painter.drawText(QPoint(letters.size / 2, letters.size * 3 / 2), text);
    // Painting is finished before tight reads the image.
    painter.end();
    return tight(canvas);
}

Canvas vertical_lettering(const QString& text, Letters letters, QRgb colour, int spacing) {
    std::vector<Canvas> glyphs;
    // Each character is set and cut tight on its own.
    for (const QChar ch : text) glyphs.push_back(lettering(QString(ch), letters, colour));
    const int width = std::max_element(glyphs.begin(), glyphs.end(), [](auto& a, auto& b) {
                          return a.width() < b.width();
                      })->width();
    const int pitch = letters.size + spacing;
    Canvas column(width, pitch * static_cast<int>(glyphs.size()));
    int y = 0;
    for (const Canvas& glyph : glyphs) {
        // Each glyph is centred across the column and within a cell of letters.size pixels. The
        // extra spacing falls below it: at size 12, a glyph 8 tall sits 2 pixels down.
        column.blit(glyph, (width - glyph.width()) / 2, y + (letters.size - glyph.height()) / 2);
        y += pitch;
    }
    return column;
}

}  // namespace art
