// What the window tests share: a program folder of their own, an answerer of modal boxes, a paint
// counter.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "ui/form1.h"

namespace sotsugyo::ui::test {

// A temporary program folder with the generated pictures and the my.dat of a fresh game.
class ProgramFolder {
  public:
    ProgramFolder();
    std::filesystem::path path() const;
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) const;

  private:
    QTemporaryDir dir_;
};

// A box as the player saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::TextFormat format;
    QStringList buttons;
    QString default_button;
    QString escape_button;
    QRect frame;  // where it opened on the screen
};

// Answers each modal box that opens with the next action, and notes what it showed.
class BoxAnswerer : public QObject {
    Q_OBJECT
  public:
    using Action = std::function<void(QMessageBox&)>;
    explicit BoxAnswerer(std::vector<Action> actions);

    static Action click(const QString& button_text);
    static Action press(Qt::Key key);
    static Action close_box();

    const std::vector<SeenBox>& seen() const { return seen_; }

  private:
    void look();

    std::vector<Action> actions_;
    std::vector<SeenBox> seen_;
    QTimer poll_;
};

// Counts paint events of a window and all its children.
class PaintCounter : public QObject {
    Q_OBJECT
  public:
    explicit PaintCounter(QWidget& window);
    int count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    int count_ = 0;
};

// A shown main window over `folder`, with its first paint done; its animations run at the
// player's pace unless `hold_frame` says otherwise.
std::unique_ptr<TForm1> shown_form(const ProgramFolder& folder, uint32_t seed = 12345,
                                   PictureEffects::Pause hold_frame = PictureEffects::sleep);

// Animation frames that are drawn and shown but not held: for tests about something else.
inline void no_hold(std::chrono::milliseconds) {}

// Types `text` into a widget as key presses that carry the characters.
void type_keys(QWidget* widget, const QString& text);

// Commits `text` into a widget as an input method does.
void commit_text(QWidget* widget, const QString& text);

}  // namespace sotsugyo::ui::test
