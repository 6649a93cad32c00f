// The points gauge fills exactly q = floor(100 * progress / maximum) per cent of its width.
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

// The fill is checked through the form's setters and through the rendered pixels, not through
// gauge state alone.
class GaugeTest : public QObject {
    Q_OBJECT
  private slots:
    void fills_its_whole_percentage_data();
    void fills_its_whole_percentage();
};

// percent is floor(100 * clamped progress / maximum), and filled is floor(137 * percent / 100).
// For example, 50 of 101 gives 49.5, which becomes 49 per cent and then 67.13, which becomes 67
// pixels. One third gives 33 per cent and 45 pixels.
void GaugeTest::fills_its_whole_percentage_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("filled");  // pixels of the 137 wide bar
    QTest::newRow("empty") << 100 << 0 << 0 << 0;
    QTest::newRow("below zero is empty") << 100 << -5 << 0 << 0;
    QTest::newRow("half") << 100 << 50 << 50 << 68;
    QTest::newRow("half of 101") << 101 << 50 << 49 << 67;
    QTest::newRow("a third rounds down") << 3 << 1 << 33 << 45;
    QTest::newRow("just under one per cent") << 1000 << 9 << 0 << 0;
    QTest::newRow("full") << 100 << 100 << 100 << 137;
    QTest::newRow("over the maximum is full") << 101 << 150 << 100 << 137;
}

void GaugeTest::fills_its_whole_percentage() {
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, percent);
    QFETCH(int, filled);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* gauge = form->findChild<Gauge*>("state_l2");
    form->set_max(maximum);
    form->set_progress(progress);
    QCOMPARE(gauge->percent(), percent);
    // The stored progress is clamped to [0, maximum], so -5 reads as 0 and 150 of 101 reads as
    // 101.
    QCOMPARE(gauge->progress(), std::clamp(progress, 0, maximum));

    const QImage image = gauge->grab().toImage();
    QCOMPARE(image.size(), QSize(137, 21));
    // The top, middle and bottom rows must be one solid colour on each side of the edge, so any
    // border, gradient or antialiasing fails the test.
    for (int y : {0, 10, 20}) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = x < filled ? QColor(0, 128, 255) : QColor(128, 255, 255);
            QCOMPARE(image.pixelColor(x, y), expected);
        }
    }
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::GaugeTest)
#include "gauge_test.moc"
