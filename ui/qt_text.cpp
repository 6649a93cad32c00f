// Qt does not break a line at a lone carriage return, so shown texts turn it into a line feed.
#include "ui/qt_text.h"

namespace sotsugyo::ui {

QString from_sjis(const sjis& text) {
    return QString::fromStdString(to_utf8(text));
}

QString shown_text(const sjis& text) {
    QString shown = from_sjis(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

sjis to_sjis_text(const QString& text) {
    return to_sjis_lossy(text.toStdString());
}

}  // namespace sotsugyo::ui
