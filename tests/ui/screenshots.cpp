// Drives the real window through the start, the name entry and a battle, saving a picture of each,
// then opens the certificate and About windows beside it.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "support.h"

namespace {

using namespace sotsugyo::ui;

bool save(QWidget& window, const QDir& out, const char* name) {
    QTest::qWait(150);  // a few status ticks
    const QString file = out.filePath(QString::fromLatin1(name));
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The screen where the main window and `window` stand, as the player sees them together.
bool save_together(QWidget& main, QWidget& window, const QDir& out, const char* name) {
    QTest::qWait(150);
    const QRect area = main.frameGeometry().united(window.frameGeometry());
    const QString file = out.filePath(QString::fromLatin1(name));
    if (!main.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    test::ProgramFolder folder;
    const auto form = test::shown_form(folder, 20240301);
    auto* next = form->findChild<QPushButton*>("next_b");
    auto* edit = form->findChild<NameEntry*>("edit_l");
    if (!save(*form, out, "start.png")) return 1;

    QTest::mouseClick(next, Qt::LeftButton);
    test::commit_text(edit, QStringLiteral("高梨美空"));
    if (!save(*form, out, "name-entry.png")) return 1;

    for (int press = 0; press < 4; ++press) QTest::mouseClick(next, Qt::LeftButton);  // to scene 5
    QTest::mouseClick(form->findChild<QPushButton*>("kiritu_b"), Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);  // the principal's battle
    QTest::mouseClick(form->findChild<QPushButton*>("kougeki_b"), Qt::LeftButton);
    if (!save(*form, out, "battle.png")) return 1;

    // ？？？？ opens once a ceremony has been completed.
    form->set_enabled(sotsugyo::Control::hatena_b, true);
    QTest::mouseClick(form->findChild<QPushButton*>("hatena_b"), Qt::LeftButton);
    auto* certificate = form->findChild<QWidget*>("Form2");
    if (!save(*certificate, out, "certificate.png")) return 1;
    if (!save_together(*form, *certificate, out, "certificate-open.png")) return 1;
    QTest::mouseClick(certificate->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("Button4"), Qt::LeftButton);
    auto* about = form->findChild<QWidget*>("Form3");
    if (!save(*about, out, "about.png")) return 1;
    return save_together(*form, *about, out, "about-open.png") ? 0 : 1;
}
