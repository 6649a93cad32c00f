// At scale 2 every window is twice as large in device pixels, pictures keep hard pixel edges and
// text is drawn at the finer resolution. Run with "--scale 2" and with QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QTest>

#include "tests/ui/support.h"
#include "ui/window_scale.h"

namespace sotsugyo::ui::test {

constexpr int kScale = 2;

class ScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void windows_are_twice_as_large_data();
    void windows_are_twice_as_large();
    void pictures_keep_hard_pixel_edges();
    void star_keeps_hard_pixel_edges();
    void text_is_drawn_at_the_finer_resolution();
    void gauge_fills_twice_the_columns();
    void message_box_is_scaled_too();
};

// Whether every `block` x `block` square of `image` is one colour.
bool blocky(const QImage& image, int block) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(x - x % block, y - y % block)) return false;
        }
    }
    return true;
}

QImage grabbed(QWidget* widget) {
    const QPixmap pixmap = widget->grab();
    if (pixmap.devicePixelRatio() != kScale)
        qFatal("grabbed at ratio %f", pixmap.devicePixelRatio());
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

void ScaleTest::windows_are_twice_as_large_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client_size");
    QTest::newRow("main") << QStringLiteral("Form1") << QSize(533, 409);
    QTest::newRow("certificate") << QStringLiteral("Form2") << QSize(426, 301);
    QTest::newRow("About") << QStringLiteral("Form3") << QSize(468, 320);
}

void ScaleTest::windows_are_twice_as_large() {
    QFETCH(QString, window);
    QFETCH(QSize, client_size);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QWidget* w = window == QStringLiteral("Form1") ? form.get() : form->findChild<QWidget*>(window);
    QCOMPARE(w->size(), client_size);  // places and sizes stay in the layout's own pixels
    QCOMPARE(grabbed(w).size(), client_size * kScale);
}

void ScaleTest::pictures_keep_hard_pixel_edges() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    const QImage source = QImage(folder.file("cg/bak.bmp")).convertToFormat(QImage::Format_RGB32);
    form->load_picture(Control::cg, folder.path() / "cg/bak.bmp");
    const QImage shown = grabbed(form->findChild<QWidget*>("cg"));
    QCOMPARE(shown.size(), QSize(800, 600));
    // The 200 x 150 picture fills 400 x 300 layout pixels: each of its pixels is a 4 x 4 square.
    const int block = shown.width() / source.width();
    QCOMPARE(block, 4);
    QVERIFY(blocky(shown, block));
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (shown.pixel(x * block, y * block) != source.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void ScaleTest::star_keeps_hard_pixel_edges() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    const QPixmap star =
        form->findChild<QPushButton*>("next_b")->icon().pixmap(QSize(16, 16), kScale);
    QCOMPARE(star.size(), QSize(32, 32));
    QVERIFY(blocky(star.toImage(), kScale));
}

void ScaleTest::text_is_drawn_at_the_finer_resolution() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    const QImage text = grabbed(form->findChild<QWidget*>("moji_l"));
    // A picture of the text at layout size, enlarged, would be made of 2 x 2 squares.
    QVERIFY(!blocky(text, kScale));
}

void ScaleTest::gauge_fills_twice_the_columns() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->set_max(100);
    form->set_progress(50);
    const QImage gauge = grabbed(form->findChild<QWidget*>("state_l2"));
    QCOMPARE(gauge.size(), QSize(137, 21) * kScale);
    const QRgb filled = qRgb(0, 128, 255), empty = qRgb(128, 255, 255);
    QCOMPARE(gauge.pixel(68 * kScale - 1, 20), filled);  // 50 % of 137 is 68 columns
    QCOMPARE(gauge.pixel(68 * kScale, 20), empty);
}

void ScaleTest::message_box_is_scaled_too() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    qreal ratio = 0;
    BoxAnswerer answerer({[&ratio](QMessageBox& box) {
        ratio = box.devicePixelRatio();
        box.accept();
    }});
    form->show_message(sjis::from_bytes("OK?"));
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(ratio, qreal(kScale));
}

}  // namespace sotsugyo::ui::test

// The scale is taken from the command line as the program takes it, before Qt starts.
int main(int argc, char** argv) {
    const sotsugyo::ui::ScaleOption scale = sotsugyo::ui::take_scale_option(argc, argv);
    if (!scale.refusal.empty()) qFatal("%s", scale.refusal.c_str());
    sotsugyo::ui::apply_window_scale(scale.scale);
    QApplication app(argc, argv);
    sotsugyo::ui::test::ScaleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "scale_test.moc"
