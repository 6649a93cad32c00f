// The secondary windows are children of the main window: they close with it and never keep the
// program running on their own.
#include "secondary_window.h"

#include "fonts.h"

namespace sotsugyo::ui {

void make_secondary_window(QWidget& window, const char* name, const QString& caption,
                           QSize client_size, QColor background) {
    window.setObjectName(QString::fromLatin1(name));
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(client_size);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QPushButton* make_return_button(QWidget* parent, QRect box) {
    auto* b = new QPushButton(QStringLiteral("戻る"), parent);
    b->setObjectName(QStringLiteral("Button1"));
    b->setGeometry(box);
    b->setFont(gothic_font(15, true));
    b->setAutoDefault(true);  // Enter presses it, as Space does
    return b;
}

void bring_up_at(QWidget& window, QPoint frame_top_left) {
    window.move(frame_top_left);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace sotsugyo::ui
