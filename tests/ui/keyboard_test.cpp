// A player who only holds Space and Enter goes through the start and a battle and keeps the level:
// the focus never drifts onto the level reset.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "support.h"

namespace sotsugyo::ui::test {

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void holding_space_and_enter_keeps_the_level();
};

void KeyboardTest::holding_space_and_enter_keeps_the_level() {
    ProgramFolder folder;
    folder.write(QStringLiteral("my.dat"), "sotsugyo\r\n3\r\n7\r\n0\r\n1\r\n\r\n\r\n\r\n");
    // Key clicks arrive one by one, never during a frame: holding frames would only slow this.
    const auto form = shown_form(folder, 12345, no_hold);
    // A held Enter also answers every box that opens with its default button.
    BoxAnswerer answerer(
        std::vector<BoxAnswerer::Action>(1000, BoxAnswerer::press(Qt::Key_Return)));

    constexpr int kPresses = 240;
    int battles_seen = 0;
    for (int i = 0; i < kPresses; ++i) {
        QWidget* focused = form->focusWidget();
        QTest::keyClick(focused ? focused : form.get(), i % 2 ? Qt::Key_Space : Qt::Key_Return);
        QTest::qWait(30);  // the status tick runs every 50 ms
        if (form->game().state().teki_max != 0) ++battles_seen;
    }
    QVERIFY2(battles_seen > 0, "the presses never reached a battle");
    QVERIFY(form->close());

    for (const SeenBox& box : answerer.seen())
        QVERIFY2(!box.text.startsWith(QStringLiteral("レベルが1に")), "the level reset was asked");
    QFile saved(folder.file(QStringLiteral("my.dat")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    QVERIFY(lines.size() > 2);
    QVERIFY2(lines[2].trimmed().toInt() >= 7, lines[2].constData());
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::KeyboardTest)
#include "keyboard_test.moc"
