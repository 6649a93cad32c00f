// The name box: a one-line text box that holds at most 12 bytes of code page 932 text.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <cstdint>

namespace sotsugyo::ui {

// Keeps of each typed, pasted or committed text only the characters that
// have a code page 932 form and still fit, as a byte-limited text box does.
class NameBoxValidator : public QValidator {
    Q_OBJECT
  public:
    explicit NameBoxValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

  private:
    mutable QString accepted_;  // the text as last accepted, to tell what is new
};

class NameEntry : public QLineEdit {
    Q_OBJECT
  public:
    explicit NameEntry(QWidget* parent);

  signals:
    // Every key press, repeats included, with its Windows key code (13 for Enter).
    void keyDown(uint16_t key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sotsugyo::ui
