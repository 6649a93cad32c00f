// Boxes that open while the window is being built stand in the middle of the screen, not at its
// corner.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

class StartBoxesTest : public QObject {
    Q_OBJECT
  private slots:
    void centred_on_the_screen_data();
    void centred_on_the_screen();
};

void StartBoxesTest::centred_on_the_screen_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("text");
    QTest::newRow("milestone") << QStringLiteral("second start")
                               << QStringLiteral("もいっかいやろっと");
    QTest::newRow("my.dat missing")
        << QStringLiteral("no my.dat") << QStringLiteral("ﾌｧｲﾙが見つかりません.");
    QTest::newRow("picture no bitmap")
        << QStringLiteral("bad picture") << QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です.");
}

void StartBoxesTest::centred_on_the_screen() {
    QFETCH(QString, damage);
    QFETCH(QString, text);
    ProgramFolder folder;
    // A my.dat that records an earlier start makes the program open the milestone box while the
    // window is being built.
    if (damage == QLatin1String("second start"))
        folder.write(QStringLiteral("my.dat"), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\n\r\n\r\n\r\n");
    // Removing my.dat makes the load fail, which opens the file-not-found box.
    if (damage == QLatin1String("no my.dat")) QFile::remove(folder.file(QStringLiteral("my.dat")));
    if (damage == QLatin1String("bad picture"))
        folder.write(QStringLiteral("cg/bak.bmp"), "BM this is no bitmap");

    // The single action clicks OK. A second box would not be recorded, because seen() stops
    // growing once the actions are used up.
    BoxAnswerer answerer({BoxAnswerer::click(QStringLiteral("OK"))});
    // The box opens and is answered inside shown_form, before the window is exposed.
    const auto form = shown_form(folder);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    const SeenBox& box = answerer.seen()[0];
    QCOMPARE(box.text, text);
    // The available geometry leaves out areas the system reserves, such as a taskbar, so the
    // centre is that of the usable screen.
    const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels are allowed for rounding when the box or the screen has an odd size.
    QVERIFY2((box.frame.center() - screen_centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                            .arg(box.frame.x())
                            .arg(box.frame.y())
                            .arg(box.frame.width())
                            .arg(box.frame.height())));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::StartBoxesTest)
#include "start_boxes_test.moc"
