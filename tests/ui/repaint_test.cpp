// Ticks that set every control to what it already shows paint nothing.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

class RepaintTest : public QObject {
    Q_OBJECT
  private slots:
    void unchanged_ticks_paint_nothing();
    void gauge_paints_only_when_its_percentage_changes();
};

// One of the window's timers, set to tick every millisecond: its own handler runs, and the paints
// it asks for are done between ticks as usual.
class FastTicks {
  public:
    FastTicks(TForm1& form, const char* timer_name)
        : timer_(*form.findChild<QTimer*>(timer_name)), ticks_(&timer_, &QTimer::timeout) {
        timer_.setInterval(1);
    }

    // Runs the event loop until the timer has ticked `n` more times; false when it stopped.
    bool run(int n) {
        const qsizetype target = ticks_.count() + n;
        while (ticks_.count() < target) {
            if (!ticks_.wait(1000)) return false;
        }
        return true;
    }

  private:
    QTimer& timer_;
    QSignalSpy ticks_;
};

void RepaintTest::unchanged_ticks_paint_nothing() {
    ProgramFolder folder;
    // A completed ceremony: every tick enables the certificate button again.
    folder.write(QStringLiteral("my.dat"), "sotsugyo\r\n0\r\n1\r\n100\r\n2\r\n\r\n\r\n\r\n");
    const auto form = shown_form(folder);
    FastTicks status(*form, "Timer1");
    FastTicks snow(*form, "Timer2");
    QVERIFY(status.run(5));  // the first ticks change the controls, and their paints are done
    QVERIFY(form->findChild<QPushButton*>("hatena_b")->isEnabled());
    QCOMPARE(form->findChild<CaptionLabel*>("state_l")->text(), QStringLiteral("卒業ポイント\n1"));

    // As many ticks of each timer as two seconds of play give.
    PaintCounter paints(*form);
    QVERIFY(status.run(40));
    QVERIFY(snow.run(7));
    QCOMPARE(paints.count(), 0);

    // The counter does see a real change.
    form->set_caption(Control::moji_l, sjis::from_bytes("x"));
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
