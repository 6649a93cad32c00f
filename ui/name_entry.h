// The name box: a one-line text box that holds at most 12 bytes of code page 932 text.
#pragma once

#include <QLineEdit>
#include <cstdint>

namespace sotsugyo::ui {

// Every way text gets in (keys, pastes, the selection's middle click, input-method commits) keeps
// only the characters the name box takes, each tried in turn as typing would; drops are refused.
// Text set from outside those routes (a screen reader's editing) is held to the same rule.
class NameEntry : public QLineEdit {
    Q_OBJECT
  public:
    explicit NameEntry(QWidget* parent);

    // The clipboard's text through the name box's rule. Hides QLineEdit::paste, which is no
    // virtual; the context menu and Ctrl+V come here too.
    void paste();

  signals:
    // Every key press, repeats included, with its Windows key code (13 for Enter).
    void keyDown(uint16_t key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // What of `given` fits after the text that stays when the selection is replaced.
    QString taken(const QString& given) const;
    void insert_taken(const QString& given);
    // Puts back only what the rule takes of the text, when it holds more.
    void keep_to_the_rule(const QString& now);
};

}  // namespace sotsugyo::ui
