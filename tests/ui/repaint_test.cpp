// Ticks that set every control to what it already shows paint nothing.
#include <QPushButton>
#include <QTest>

#include "support.h"

namespace sotsugyo::ui::test {

class RepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void unchanged_ticks_paint_nothing();
    void gauge_paints_only_when_its_percentage_changes();
};

void RepaintTest::unchanged_ticks_paint_nothing() {
    ProgramFolder folder;
    // A completed ceremony: every tick enables the certificate button again.
    folder.write(QStringLiteral("my.dat"), "sotsugyo\r\n0\r\n1\r\n100\r\n2\r\n\r\n\r\n\r\n");
    const auto form = shown_form(folder);
    QTRY_VERIFY(form->findChild<QPushButton*>("hatena_b")->isEnabled());
    QTRY_COMPARE(form->findChild<CaptionLabel*>("state_l")->text(),
                 QStringLiteral("卒業ポイント\n1"));
    QTest::qWait(200);  // the paints of the first ticks are done

    PaintCounter paints(*form);
    const auto* timer = form->findChild<QTimer*>("Timer1");
    QVERIFY(timer->isActive());
    QTest::qWait(2000);
    QCOMPARE(paints.count(), 0);

    // The counter does see a real change.
    form->set_caption(Control::moji_l, "x");
    QTRY_VERIFY(paints.count() > 0);
}

void RepaintTest::gauge_paints_only_when_its_percentage_changes() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->findChild<QTimer*>("Timer1")->stop();  // only this test's values reach the gauge
    form->set_max(1000);
    form->set_progress(500);
    QTest::qWait(100);

    auto* gauge = form->findChild<Gauge*>("state_l2");
    PaintCounter paints(*gauge);
    form->set_progress(509);  // still 50 %
    form->set_max(1001);      // 50 %
    QTest::qWait(100);
    QCOMPARE(paints.count(), 0);
    form->set_progress(510);  // 50 % of 1001
    form->set_progress(520);  // 51 %
    QTRY_COMPARE(paints.count(), 1);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::RepaintTest)
#include "repaint_test.moc"
