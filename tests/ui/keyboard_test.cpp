// A player who only holds Space and Enter goes through the start and a battle and keeps the level:
// the focus never drifts onto the level reset. The same keys carry a whole ceremony: the focus
// stands on 起立 when everybody is told to rise and on 攻撃 in a battle.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <set>

#include "core/scenes.h"
#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

namespace {

// A save of a player at `level`, started three times before.
QByteArray save_at_level(int level) {
    return "sotsugyo\r\n3\r\n" + QByteArray::number(level) + "\r\n0\r\n1\r\n\r\n\r\n\r\n";
}

// A held Enter answers every box that opens with its default button.
std::vector<BoxAnswerer::Action> enter_for_every_box() {
    return std::vector<BoxAnswerer::Action>(1000, BoxAnswerer::press(Qt::Key_Return));
}

// Press number `i` of a player who alternates Enter and Space at whatever has the focus.
void press_at_focus(TForm1& form, int i) {
    QWidget* focused = form.focusWidget();
    QTest::keyClick(focused ? focused : &form, i % 2 ? Qt::Key_Space : Qt::Key_Return);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void holding_space_and_enter_keeps_the_level();
    void a_keyboard_ceremony_rises_at_every_stand_up_and_fights_every_battle();
};

void KeyboardTest::holding_space_and_enter_keeps_the_level() {
    ProgramFolder folder;
    folder.write(QStringLiteral("my.dat"), save_at_level(7));
    // Key clicks arrive one by one, never during a frame: holding frames would only slow this.
    const auto form = shown_form(folder, 12345, no_hold);
    BoxAnswerer answerer(enter_for_every_box());

    constexpr int kPresses = 240;
    int battles_seen = 0;
    for (int i = 0; i < kPresses; ++i) {
        press_at_focus(*form, i);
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

void KeyboardTest::a_keyboard_ceremony_rises_at_every_stand_up_and_fights_every_battle() {
    ProgramFolder folder;
    // Level 1: counter-attacks grow with the level, and there a player who only attacks comes
    // through.
    folder.write(QStringLiteral("my.dat"), save_at_level(1));
    const auto form = shown_form(folder, 4242, no_hold);
    BoxAnswerer answerer(enter_for_every_box());
    auto* kiritu_b = form->findChild<QPushButton*>("kiritu_b");
    auto* kougeki_b = form->findChild<QPushButton*>("kougeki_b");
    auto* moji_l = form->findChild<CaptionLabel*>("moji_l");
    const QString scolded = QStringLiteral("こらっ");
    const QString stand_up_points = QStringLiteral("5ポイント獲得！");

    std::set<int> stood_up_at;
    std::set<int> fought_at;
    constexpr int kMaxPresses = 1500;
    for (int i = 0; i < kMaxPresses && form->game().state().scene < 50; ++i) {
        const uint8_t scene = form->game().state().scene;
        const bool commands = kougeki_b->isEnabled();
        QWidget* focused = form->focusWidget();
        if (commands && kind_of(scene) == SceneKind::stand_up) {
            QVERIFY2(focused == kiritu_b, qPrintable(QStringLiteral("scene %1").arg(scene)));
        } else if (commands && kind_of(scene) == SceneKind::battle) {
            QVERIFY2(focused == kougeki_b, qPrintable(QStringLiteral("scene %1").arg(scene)));
            fought_at.insert(scene);
        }
        press_at_focus(*form, i);
        QTest::qWait(20);  // the status tick runs every 50 ms
        QVERIFY2(!moji_l->text().contains(scolded), qPrintable(moji_l->text()));
        if (commands && kind_of(scene) == SceneKind::stand_up) {
            QCOMPARE(moji_l->text(), stand_up_points);
            stood_up_at.insert(scene);
        }
    }
    QCOMPARE(stood_up_at, (std::set<int>{5, 11, 16, 22, 35}));
    QCOMPARE(fought_at, (std::set<int>{7, 13, 18, 31}));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::KeyboardTest)
#include "keyboard_test.moc"
