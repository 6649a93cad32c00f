// The byte limit applies to every way text gets in; key presses are reported before the box acts on
// them.
#include "name_entry.h"

#include <QKeyEvent>
#include <algorithm>

#include "name_box.h"
#include "qt_text.h"

namespace sotsugyo::ui {
namespace {

bool fits(const QString& text) {
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar c) { return is_control_character(c.unicode()); }))
        return false;
    const auto bytes = to_sjis(text.toStdString());
    return bytes && bytes->size() <= kNameBoxBytes;
}

// The key codes the game's key handler can tell apart: Enter, and the rest by their usual codes.
uint16_t windows_key_code(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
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

QValidator::State NameBoxValidator::validate(QString& input, int& pos) const {
    if (fits(input)) {
        accepted_ = input;
        return Acceptable;
    }
    // The new characters lie between what the text shares with the last accepted one at its start
    // and end.
    const QString& before = accepted_;
    qsizetype head = 0;
    while (head < before.size() && head < input.size() && before[head] == input[head]) ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < input.size() - head &&
           before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const QString kept = input.left(head) + input.right(tail);
    if (!fits(kept)) return Invalid;

    const sjis kept_bytes = to_sjis_text(kept);
    const QString inserted = input.mid(head, input.size() - head - tail);
    const sjis typed = type_into_name_box(kept_bytes, inserted.toStdString());
    const QString taken = from_sjis(typed.substr(kept_bytes.size()));
    input = input.left(head) + taken + input.right(tail);
    pos = static_cast<int>(head + taken.size());
    accepted_ = input;
    return Acceptable;
}

NameEntry::NameEntry(QWidget* parent) : QLineEdit(parent) {
    setValidator(new NameBoxValidator(this));
}

void NameEntry::keyPressEvent(QKeyEvent* event) {
    emit keyDown(windows_key_code(*event));
    // Enter belongs to the game alone; a handler may have hidden the box meanwhile.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace sotsugyo::ui
