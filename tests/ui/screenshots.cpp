// Drives the real window through the start, the name entry and a battle, saving a picture of each.
#include <QApplication>
#include <QDir>
#include <QPushButton>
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
    return save(*form, out, "battle.png") ? 0 : 1;
}
