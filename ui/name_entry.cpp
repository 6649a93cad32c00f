// The name box's rule lives in the core (type_into_name_box); the box only routes every way text
// arrives through it. Key presses are reported to the game before the box acts on them.
#include "ui/name_entry.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

#include "core/keys.h"
#include "core/name_box.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui {
namespace {

// The key codes the game's key handler can tell apart: Enter, and the rest by their usual codes.
uint16_t windows_key_code(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return kEnterKey;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        default: break;
    }
    const int key = event.key();
    const bool letter_or_digit =
        (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
    return letter_or_digit ? static_cast<uint16_t>(key) : 0;
}

}  // namespace

NameEntry::NameEntry(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &NameEntry::keep_to_the_rule);
}

void NameEntry::keep_to_the_rule(const QString& now) {
    const QString kept = from_sjis(type_into_name_box(sjis(), now.toStdString()));
    if (kept != now) setText(kept);
}

QString NameEntry::taken(const QString& given) const {
    QString staying = text();
    if (hasSelectedText()) staying.remove(selectionStart(), selectedText().size());
    const sjis before = to_sjis_text(staying);
    const sjis after = type_into_name_box(before, given.toStdString());
    return from_sjis(sjis::from_bytes(after.bytes().substr(before.size())));
}

void NameEntry::insert_taken(const QString& given) {
    const QString accepted = taken(given);
    if (!accepted.isEmpty()) insert(accepted);
}

void NameEntry::paste() {
    insert_taken(QGuiApplication::clipboard()->text());
}

void NameEntry::keyPressEvent(QKeyEvent* event) {
    emit keyDown(windows_key_code(*event));
    // Enter belongs to the game alone; a handler may have hidden the box meanwhile.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front())) {
        insert_taken(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameEntry::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(taken(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NameEntry::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, &NameEntry::paste);
    }
    menu->exec(event->globalPos());
}

// X11 pastes the selection on a middle click: the same rule applies.
void NameEntry::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        insert_taken(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace sotsugyo::ui
