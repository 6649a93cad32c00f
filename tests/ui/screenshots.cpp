// Drives the real window through a ceremony, as a player would, saving a picture of each kind of
// moment: the start, the name entry, a battle, a frame of every animation, the valedictory speech
// in the snow and the clear picture; then opens the certificate and About windows beside it.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <functional>

#include "tests/ui/support.h"

namespace {

using namespace sotsugyo::ui;
using sotsugyo::Control;

bool save_picture(const QPixmap& picture, const QDir& out, const QString& name) {
    const QString file = out.filePath(name);
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

bool save(QWidget& window, const QDir& out, const char* name) {
    QTest::qWait(150);  // a few status ticks
    return save_picture(window.grab(), out, QString::fromLatin1(name));
}

// The screen where the main window and `window` stand, as the player sees them together.
bool save_together(QWidget& main, QWidget& window, const QDir& out, const char* name) {
    QTest::qWait(150);
    const QRect area = main.frameGeometry().united(window.frameGeometry());
    return save_picture(
        main.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()), out,
        QString::fromLatin1(name));
}

// Takes one picture while an animation holds a frame: the n-th frame held after being armed.
class FrameShot {
  public:
    explicit FrameShot(const QDir& out) : out_(out) {}

    void arm(const char* name, int frame) {
        name_ = QString::fromLatin1(name);
        frames_left_ = frame;
        ok_ = false;
    }
    bool taken() const { return frames_left_ < 0 && ok_; }

    // Frames are only held as long as it takes to grab them: the pictures need no pacing.
    void on_hold(QWidget& window) {
        if (frames_left_ < 0 || frames_left_-- > 0) return;
        ok_ = save_picture(window.grab(), out_, name_);
    }

  private:
    QDir out_;
    QString name_;
    int frames_left_ = -1;
    bool ok_ = false;
};

class Player {
  public:
    explicit Player(TForm1& form) : form_(form) {}

    QPushButton* button(const char* name) const { return form_.findChild<QPushButton*>(name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    int scene() const { return form_.game().state().scene; }

    // Plays on until `done`: すすむ, names typed when asked, 起立 when all rise, and in battles
    // `command`: 起立 by default, which drains the enemy fastest at a high level. False if `done`
    // never comes.
    bool play_until(const std::function<bool()>& done, const char* command = "kiritu_b") {
        for (int step = 0; step < 2000 && !done(); ++step) {
            auto* edit = form_.findChild<NameEntry*>("edit_l");
            if (edit->isVisible() && edit->text().isEmpty()) test::commit_text(edit, next_name());
            if (button("next_b")->isEnabled()) {
                click("next_b");
            } else if (button(command)->isEnabled() && form_.game().state().teki_max != 0) {
                click(command);
            } else if (button("kiritu_b")->isEnabled()) {
                click("kiritu_b");
            }
            QTest::qWait(60);  // the status tick ends battles
        }
        return done();
    }
    bool play_to(int scene) {
        return play_until([&] { return this->scene() == scene; });
    }

  private:
    QString next_name() {
        static const QString names[] = {QStringLiteral("高梨美空"), QStringLiteral("春野"),
                                        QStringLiteral("桜井")};
        return names[name_count_++ % 3];
    }

    TForm1& form_;
    int name_count_ = 0;
};

bool fail(const char* what) {
    std::fprintf(stderr, "the ceremony never reached %s\n", what);
    return false;
}

bool shoot_everything(const QDir& out) {
    test::ProgramFolder folder;
    // A player some runs in: battles are short, and no death interrupts the ceremony.
    folder.write(QStringLiteral("my.dat"), "sotsugyo\r\n3\r\n40\r\n0\r\n1\r\n\r\n\r\n\r\n");
    test::BoxAnswerer answerer(
        std::vector<test::BoxAnswerer::Action>(100, test::BoxAnswerer::press(Qt::Key_Return)));
    FrameShot shot(out);
    std::unique_ptr<TForm1> form;
    form = test::shown_form(folder, 20240301, [&](auto) { shot.on_hold(*form); });
    Player player(*form);

    if (!save(*form, out, "start.png")) return false;
    player.click("next_b");
    test::commit_text(form->findChild<NameEntry*>("edit_l"), QStringLiteral("高梨美空"));
    if (!save(*form, out, "name-entry.png")) return false;

    // Each animation as the ceremony brings it, caught at one of its frames; each is armed where
    // no other animation can come first.
    const auto taken = [&] { return shot.taken(); };
    shot.arm("stand-up.png", 1);
    if (!player.play_until(taken)) return fail("a rising");
    if (!player.play_until([&] { return form->game().state().teki_max != 0; }))
        return fail("a battle");
    if (!save(*form, out, "battle.png")) return false;
    shot.arm("attack.png", 1);
    if (!player.play_until(taken, "kougeki_b")) return fail("an attack");
    shot.arm("magic.png", 1);
    if (!player.play_until(taken, "magic_b")) return fail("a spell");
    if (!player.play_to(25)) return fail("the names called forward");
    shot.arm("diploma.png", 4);  // no battle from here to the first diploma: its frames come next
    if (!player.play_until(taken)) return fail("a diploma handed over");

    if (!player.play_to(46)) return fail("the valedictory speech");
    QTest::qWait(700);  // the snow's first ticks
    if (!save(*form, out, "speech-snow.png")) return false;
    if (!player.play_to(52)) return fail("the clear picture");
    if (!save(*form, out, "clear.png")) return false;

    // ？？？？ opens once a ceremony has been completed.
    form->set_enabled(Control::hatena_b, true);
    player.click("hatena_b");
    auto* certificate = form->findChild<QWidget*>("Form2");
    if (!save(*certificate, out, "certificate.png")) return false;
    if (!save_together(*form, *certificate, out, "certificate-open.png")) return false;
    QTest::mouseClick(certificate->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    player.click("Button4");
    auto* about = form->findChild<QWidget*>("Form3");
    if (!save(*about, out, "about.png")) return false;
    return save_together(*form, *about, out, "about-open.png");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    return shoot_everything(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;
}
