// Test helpers: folders, boxes and paint counting for the window tests.
#include "tests/ui/support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include "core/my_dat.h"
#include "ui/accessibility.h"
#include "ui/sound.h"

namespace sotsugyo::ui::test {

ProgramFolder::ProgramFolder() {
    const QString cg_source = QStringLiteral(SOTSUGYO_GAME_DIR "/cg");
    QDir(dir_.path()).mkdir(QStringLiteral("cg"));
    // Every bitmap in the game's cg folder is copied, so each test can change its pictures without
    // touching the game's own files.
    for (const QString& name : QDir(cg_source).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(cg_source + u'/' + name, dir_.filePath(QStringLiteral("cg/") + name));
    // Each folder starts with the my.dat of a fresh record; tests overwrite it for other states.
    write(QStringLiteral("my.dat"), QByteArray::fromStdString(write_my(fresh_record())));
}

std::filesystem::path ProgramFolder::path() const {
    // encodeName gives the bytes the platform expects for file names, so non-ASCII temporary paths
    // are kept.
    return QFile::encodeName(dir_.path()).toStdString();
}

void ProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
    QFile out(dir_.filePath(relative));
    // Failing to open the file or writing fewer bytes than given stops the run at once.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(relative));
}

BoxAnswerer::BoxAnswerer(std::vector<Action> actions) : actions_(std::move(actions)) {
    // A message box runs its own event loop, and the timer still fires inside it, so it can find
    // the box and answer it while the code that opened it is still waiting.
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::look);
    poll_.start(10);
}

void BoxAnswerer::look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Once every action has been used, later boxes are left unanswered.
    if (!box || !box->isVisible() || seen_.size() >= actions_.size()) return;
    SeenBox seen{box->windowTitle(),  box->text(), box->icon(), box->textFormat(), {}, {}, {},
                 box->frameGeometry()};
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    if (box->defaultButton()) seen.default_button = box->defaultButton()->text();
    if (box->escapeButton()) seen.escape_button = box->escapeButton()->text();
    seen_.push_back(seen);
    // The n-th box seen gets the n-th action.
    actions_[seen_.size() - 1](*box);
}

BoxAnswerer::Action BoxAnswerer::click(const QString& button_text) {
    return [button_text](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons()) {
            // Only the first button whose text matches is clicked; if none matches, the run stops.
            if (b->text() == button_text) return b->click();
        }
        qFatal("no button %s", qPrintable(button_text));
    };
}

BoxAnswerer::Action BoxAnswerer::press(Qt::Key key) {
    return [key](QMessageBox& box) { QTest::keyClick(&box, key); };
}

BoxAnswerer::Action BoxAnswerer::close_box() {
    return [](QMessageBox& box) { box.close(); };
}

PaintCounter::PaintCounter(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
    // Only children that exist at this point are watched; widgets added later are not counted.
    for (QWidget* child : window_.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) ++count_;
    // Returning false lets every paint go on; the filter only counts.
    return false;
}

std::unique_ptr<TForm1> shown_form(const ProgramFolder& folder, uint32_t seed,
                                   PictureEffects::Pause hold_frame) {
    // Accessibility is installed before the form is built, the same order as at the program's
    // start.
    install_accessibility();  // as the program's start does
    auto form = std::make_unique<TForm1>(folder.path(), seed, std::move(hold_frame));
    form->attach_sound(std::make_unique<Sound>(SoundDevice::system));
    form->show();
    // The window is waited for until it is exposed, so tests can grab it and click it right away.
    if (!QTest::qWaitForWindowExposed(form.get())) qFatal("the window was never exposed");
    return form;
}

void type_keys(QWidget* widget, const QString& text) {
    // Splitting into UCS-4 code points keeps a surrogate pair together as one character. Each
    // character is sent as a key press and release with key 0, carrying only its text.
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void commit_text(QWidget* widget, const QString& text) {
    // A commit string arrives as finished input-method text, the way composed Japanese input is
    // delivered, instead of as separate key presses.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

}  // namespace sotsugyo::ui::test
