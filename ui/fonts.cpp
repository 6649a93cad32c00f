// Font lists: the original faces first, then Debian's IPA faces, whose metrics keep the fixed
// layout.
#include "fonts.h"

#include <QStringList>

namespace sotsugyo::ui {
namespace {

QFont font_of(const QStringList& families, int pixels, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);  // the IPA faces have no bold: the synthetic one is fine
    return font;
}

}  // namespace

QFont mincho_font(int pixels, bool bold) {
    static const QStringList families = {
        QStringLiteral("ＭＳ Ｐ明朝"),       QStringLiteral("MS PMincho"),
        QStringLiteral("IPAPMincho"),        QStringLiteral("IPA P明朝"),
        QStringLiteral("Noto Serif CJK JP"), QStringLiteral("serif")};
    return font_of(families, pixels, bold);
}

QFont gothic_font(int pixels, bool bold) {
    static const QStringList families = {
        QStringLiteral("ＭＳ Ｐゴシック"),  QStringLiteral("MS PGothic"),
        QStringLiteral("IPAPGothic"),       QStringLiteral("IPA Pゴシック"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")};
    return font_of(families, pixels, bold);
}

}  // namespace sotsugyo::ui
