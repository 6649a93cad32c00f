// A picture that cannot be loaded at the start shows the error box, and the window stays usable.
#include <QPushButton>
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

class ErrorBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void broken_start_picture_data();
    void broken_start_picture();
};

void ErrorBoxTest::broken_start_picture_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("damage");    // "missing", "garbage" or "folder"
    QTest::addColumn<QString>("expected");  // "%1" stands for the program folder
    QTest::addColumn<bool>("cg_loaded");
    QTest::newRow("background missing")
        << "cg/bak2.bmp"
        << "missing" << QStringLiteral("ﾌｧｲﾙ %1/cg/bak2.bmp は開けません.") << false;
    QTest::newRow("overlay missing")
        << "cg/bak.bmp"
        << "missing" << QStringLiteral("ﾌｧｲﾙ %1/cg/bak.bmp は開けません.") << true;
    QTest::newRow("overlay no bitmap")
        << "cg/bak.bmp"
        << "garbage" << QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です.") << true;
    QTest::newRow("background is a folder")
        << "cg/bak2.bmp"
        << "folder" << QStringLiteral("ﾌｧｲﾙ %1/cg/bak2.bmp は開けません.") << false;
}

void ErrorBoxTest::broken_start_picture() {
    QFETCH(QString, picture);
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    QFETCH(bool, cg_loaded);
    ProgramFolder folder;
    QFile::remove(folder.file(picture));
    if (damage == "garbage") folder.write(picture, "BM this is no bitmap");
    if (damage == "folder") QDir().mkdir(folder.file(picture));

    BoxAnswerer answerer({BoxAnswerer::click(QStringLiteral("OK"))});
    const auto form = shown_form(folder);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    const SeenBox& box = answerer.seen()[0];
    QCOMPARE(box.title, QStringLiteral("ぽるてぃか"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.text, expected.replace(QStringLiteral("%1"),
                                        QString::fromStdString(folder.path().string())));

    // The rest of the start was skipped: the overlay was neither hidden nor (when the
    // background failed) loaded; the window is there all the same.
    QVERIFY(form->isVisible());
    QCOMPARE(!form->findChild<PictureSlot*>("cg")->image().isNull(), cg_loaded);
    QVERIFY(!form->findChild<QWidget*>("cg2")->isHidden());

    QTest::mouseClick(form->findChild<QPushButton*>("next_b"), Qt::LeftButton);
    QCOMPARE(form->findChild<CaptionLabel*>("moji_l")->text(),
             QStringLiteral("まず貴方の本名を入力してね"));
    QVERIFY(form->findChild<QWidget*>("edit_l")->isVisible());
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::ErrorBoxTest)
#include "error_box_test.moc"
