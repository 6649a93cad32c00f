// Font lists: the faces the layout was measured with first, then Debian's IPA faces, whose metrics
// keep the fixed layout; the first one installed is used.
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace sotsugyo::ui {
namespace {

// The first face of the list that is installed. Naming only that one, and looking it up in
// the plain list of families, spares Qt a search for stand-ins and aliases of every missing
// face, which was most of the window's start-up time.
QString installed_face(const QStringList& wanted) {
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return wanted.back();
}

QFont font_of(const QString& face, int pixels, bool bold) {
    QFont font(face);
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
    static const QString face = installed_face(families);
    return font_of(face, pixels, bold);
}

QFont gothic_font(int pixels, bool bold) {
    static const QStringList families = {
        QStringLiteral("ＭＳ Ｐゴシック"),  QStringLiteral("MS PGothic"),
        QStringLiteral("IPAPGothic"),       QStringLiteral("IPA Pゴシック"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")};
    static const QString face = installed_face(families);
    return font_of(face, pixels, bold);
}

}  // namespace sotsugyo::ui
