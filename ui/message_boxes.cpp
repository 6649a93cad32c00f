// Boxes show their text as plain text, so a name can never turn into markup.
#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/game_error.h"
#include "core/window_start.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui {
namespace {

// A box opens centred over a shown window. Boxes of the start come before the window is placed:
// without a parent, Qt centres them on the screen instead of at the window's unplaced corner.
QWidget* box_parent(QWidget* window) {
    return window && window->isVisible() ? window : nullptr;
}

void prepare(QMessageBox& box, const QString& caption, QMessageBox::Icon icon,
             const QString& text) {
    box.setWindowTitle(caption);
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

void show_ok(QWidget* parent, const QString& caption, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(box_parent(parent));
    prepare(box, caption, icon, text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

QString program_title() {
    return from_sjis(window_start().title);
}

void show_message_box(QWidget* parent, const sjis& text) {
    show_ok(parent, program_title(), QMessageBox::NoIcon, shown_text(text));
}

bool ask_yes_no_box(QWidget* parent, const sjis& text) {
    QMessageBox box(box_parent(parent));
    prepare(box, QStringLiteral("確認"), QMessageBox::Question, shown_text(text));
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void show_error_box(QWidget* parent, const sjis& message) {
    show_ok(parent, program_title(), QMessageBox::Critical, shown_text(error_box_text(message)));
}

void show_fatal_box(const QString& caption, const QString& text) {
    show_ok(nullptr, caption, QMessageBox::Critical, text);
}

}  // namespace sotsugyo::ui
