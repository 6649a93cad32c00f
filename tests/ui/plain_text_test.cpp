// Texts are shown as they are: markup stays literal, a carriage return starts a new line.
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {
namespace {

// The rightmost column of a label's picture that holds anything but its background.
int ink_right_edge(const QImage& image) {
    // The bottom-right pixel is taken as the background, so ink must not reach that corner; -1
    // means no ink was found.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every row is scanned, keeping the largest x seen.
            if (image.pixel(x, y) != background) right = std::max(right, x);
        }
    }
    return right;
}

// The lowest row of a label's picture that holds anything but its background.
int ink_bottom_edge(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // Scans rows from the bottom up and returns the first that holds ink, or -1 for a blank
    // picture.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) return y;
        }
    }
    return -1;
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT
  private slots:
    void markup_in_a_name_stays_literal();
    void carriage_return_starts_a_line_data();
    void carriage_return_starts_a_line();
    void boxes_show_plain_text();
};

void PlainTextTest::markup_in_a_name_stays_literal() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* label = form->findChild<CaptionLabel*>("moji_l");
    form->set_caption(Control::moji_l, sjis::from_bytes("x"));
    // Reference: the rightmost ink of one plain x.
    const int plain_x = ink_right_edge(label->grab().toImage());
    form->set_caption(Control::moji_l, sjis::from_bytes("<b>x</b>"));
    QCOMPARE(label->text(), QStringLiteral("<b>x</b>"));
    const int with_tags = ink_right_edge(label->grab().toImage());
    // With no ink at all plain_x would be -1 and any result would pass the comparison below.
    QVERIFY(plain_x > 0);
    // As markup the caption would show a single bold x; as eight literal characters its ink
    // reaches more than three times as far.
    QVERIFY2(with_tags > 3 * plain_x, "the tags are drawn as characters");
}

void PlainTextTest::carriage_return_starts_a_line_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QByteArray>("text");  // code page 932 bytes
    QTest::addColumn<int>("line_height");
    // Each row gives the control, its bytes and the height one line takes in that control.
    QTest::newRow("message, three lines")
        << static_cast<int>(Control::moji_l) << QByteArray("A\rB\rC") << 35;
    QTest::newRow("status, three lines")
        << static_cast<int>(Control::state_l) << QByteArray("A\rB\rC") << 24;
}

void PlainTextTest::carriage_return_starts_a_line() {
    QFETCH(int, control);
    QFETCH(QByteArray, text);
    QFETCH(int, line_height);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->findChild<QTimer*>("Timer1")->stop();  // the status tick would overwrite the status
    // Only the two controls of the data rows are mapped to object names.
    const char* name = control == static_cast<int>(Control::moji_l) ? "moji_l" : "state_l";
    auto* label = form->findChild<CaptionLabel*>(name);
    form->set_caption(static_cast<Control>(control), sjis::from_bytes(text.toStdString()));
    // Each carriage return becomes a newline in the label's text.
    QCOMPARE(label->text(), QStringLiteral("A\nB\nC"));
    // Three lines, one character height apart: the third ends inside the third line's band.
    const int bottom = ink_bottom_edge(label->grab().toImage());
    // For a line height of 35 the last ink row must lie in 70 to 104; 24 gives 48 to 71.
    QVERIFY2(bottom >= 2 * line_height && bottom < 3 * line_height,
             qPrintable(QString::number(bottom)));
}

void PlainTextTest::boxes_show_plain_text() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    // Answers the first message box by clicking OK and records how it was shown.
    BoxAnswerer answerer({BoxAnswerer::click(QStringLiteral("OK"))});
    form->show_message(sjis::from_bytes("<b>x</b>\r<img src=y>"));
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    const SeenBox& box = answerer.seen()[0];
    // Plain format keeps the tags literal, while the carriage return still becomes a newline.
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.text, QStringLiteral("<b>x</b>\n<img src=y>"));
    QCOMPARE(box.title, QStringLiteral("ぽるてぃか"));
    // No icon, and OK is the only button and also the escape button.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.escape_button, QStringLiteral("OK"));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::PlainTextTest)
#include "plain_text_test.moc"
