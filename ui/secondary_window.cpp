// The secondary windows are children of the main window: they close with it and never keep the
// program running on their own.
#include "ui/secondary_window.h"

#include <QShortcut>

#include "ui/fonts.h"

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
    // Escape puts it away as its close box does, without a click.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

QPushButton* make_return_button(QWidget* parent, QRect box) {
    auto* b = new QPushButton(QStringLiteral("戻る"), parent);
    b->setObjectName(QStringLiteral("Button1"));
    b->setGeometry(box);
    b->setFont(gothic_font(15, true));
    b->setAutoDefault(true);  // Enter presses it, as Space does
    return b;
}

bool is_put_away(const QWidget& window) {
    return window.isHidden() || window.isMinimized();
}

void bring_up_at(QWidget& window, QPoint frame_top_left) {
    window.move(frame_top_left);
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace sotsugyo::ui
