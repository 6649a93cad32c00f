// The certificate and About windows: their layout, where they open, the certificate's name line,
// and the clicks of their buttons.
#include <QFontMetrics>
#include <QTest>

#include "core/my_dat.h"
#include "tests/audio/capture.h"
#include "tests/ui/support.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui::test {
namespace {

const QString kClassOf = QStringLiteral("３年１組 ");

// A program folder whose my.dat records a completed ceremony, so that ？？？？ is enabled, and
// with the click.
void complete_the_ceremony(const ProgramFolder& folder) {
    // The record starts from a fresh one, and only its clear field is raised, so every other field
    // stays as a new player's would.
    SavedRecord record = fresh_record();
    record.clear = 100;
    folder.write(QStringLiteral("my.dat"), QByteArray::fromStdString(write_my(record)));
    // The click sound is copied in beside my.dat; the return test counts its copies in the mixed
    // output.
    QVERIFY(QFile::copy(QString::fromStdString((audio_test::game_dir() / "1.wav").string()),
                        folder.file(QStringLiteral("1.wav"))));
}

QPushButton* button(QWidget& window, const char* name) {
    // A missing button stops the whole run at once instead of failing later on a null pointer.
    auto* b = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!b) qFatal("no button %s", name);
    return b;
}

// Types the player's own name in the name entry of the ceremony.
void enter_my_name(TForm1& form, const QString& name) {
    // The first すすむ opens the name entry and the second confirms the committed text; the stored
    // name is then decoded back and must equal what was typed.
    QTest::mouseClick(button(form, "next_b"), Qt::LeftButton);
    commit_text(form.findChild<NameEntry*>("edit_l"), name);
    QTest::mouseClick(button(form, "next_b"), Qt::LeftButton);
    QCOMPARE(from_sjis(form.game().state().my_name), name);
}

// Presses ？？？？ once the status tick has enabled it.
void open_certificate(TForm1& form) {
    QPushButton* hatena = button(form, "hatena_b");
    // QTRY_VERIFY keeps processing events until the status tick has enabled ？？？？, instead of
    // expecting it at once after the window is shown.
    QTRY_VERIFY(hatena->isEnabled());
    QTest::mouseClick(hatena, Qt::LeftButton);
}

// The columns of a label's picture that hold anything but its background: first and last.
std::pair<int, int> ink_columns(const QImage& image) {
    // The bottom-right pixel is taken as the background. If no pixel differs from it, the result
    // is {width, -1}; for a 10-pixel-wide image whose ink lies in columns 3 to 7, it is {3, 7}.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

}  // namespace

class SecondaryWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test runs with the dummy audio driver, so sound plays without a real device and can
    // still be captured.
    void init() { audio_test::use_audio_driver("dummy"); }
    void frames_are_fixed_with_a_close_box_only_data();
    void frames_are_fixed_with_a_close_box_only();
    void windows_are_built_hidden_as_defined_data();
    void windows_are_built_hidden_as_defined();
    void name_line_keeps_its_right_edge_data();
    void name_line_keeps_its_right_edge();
    void reopening_moves_back_and_keeps_the_name();
    void reopening_a_minimised_window_restores_it_data();
    void reopening_a_minimised_window_restores_it();
    void both_open_while_the_main_window_plays();
    void return_clicks_and_close_box_does_not_data();
    void return_clicks_and_close_box_does_not();
    void markup_in_the_name_stays_literal();
};

void SecondaryWindowsTest::frames_are_fixed_with_a_close_box_only_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client_size");
    QTest::addColumn<QColor>("background");
    QTest::newRow("certificate") << QStringLiteral("Form2") << QStringLiteral("????")
                                 << QSize(426, 301) << QColor(128, 128, 255);
    QTest::newRow("About") << QStringLiteral("Form3") << QStringLiteral("ＡＢＯＵＴ")
                           << QSize(468, 320) << QColor(255, 128, 192);
}

void SecondaryWindowsTest::frames_are_fixed_with_a_close_box_only() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client_size);
    QFETCH(QColor, background);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* w = form->findChild<QWidget*>(window);
    QCOMPARE(w->windowTitle(), caption);
    // Size, minimum and maximum all equal the client size, so the window cannot be resized.
    QCOMPARE(w->size(), client_size);
    QCOMPARE(w->minimumSize(), client_size);
    QCOMPARE(w->maximumSize(), client_size);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The background shows in the margin left of the sheet or the headings.
    QCOMPARE(w->grab().toImage().pixelColor(2, 2), background);
}

void SecondaryWindowsTest::windows_are_built_hidden_as_defined_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("face");  // the font's family, for the labels and buttons
    QTest::addColumn<int>("pixels");    // the font's character height
    const QString mincho = mincho_font(10, true).family();
    const QString gothic = gothic_font(10, true).family();
    const auto row = [](const char* window, const char* control, QRect box, const QString& face,
                        int pixels) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << box << face << pixels;
    };
    row("Form2", "Label5", {28, 8, 372, 281}, mincho, 35);
    row("Form2", "Label3", {28, 20, 145, 35}, mincho, 35);
    row("Form2", "n_l", {276, 60, 121, 29}, mincho, 29);
    row("Form2", "Label1", {28, 100, 369, 109}, mincho, 27);
    row("Form2", "Label2", {28, 220, 369, 21}, mincho, 21);
    row("Form2", "Label4", {28, 244, 309, 21}, mincho, 21);
    row("Form2", "Image1", {336, 232, 61, 53}, {}, 0);
    row("Form2", "Button1", {4, 264, 109, 33}, gothic, 15);
    row("Form3", "Label1", {48, 24, 369, 33}, gothic, 16);
    row("Form3", "Label2", {16, 8, 55, 16}, gothic, 16);
    row("Form3", "Label3", {48, 80, 369, 81}, gothic, 16);
    row("Form3", "Label4", {16, 64, 91, 16}, gothic, 16);
    row("Form3", "Label5", {48, 184, 369, 49}, gothic, 16);
    row("Form3", "Label6", {16, 168, 115, 16}, gothic, 16);
    row("Form3", "Label7", {16, 244, 441, 65}, gothic, 16);
    row("Form3", "Button1", {376, 292, 89, 25}, gothic, 15);
}

void SecondaryWindowsTest::windows_are_built_hidden_as_defined() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, box);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* w = form->findChild<QWidget*>(window);
    // The control must be its own top-level window and still hidden, although the main window has
    // already been shown.
    QVERIFY(w && w->isWindow());
    QVERIFY(w->isHidden());
    auto* c = w->findChild<QWidget*>(control);
    QVERIFY(c);
    QCOMPARE(c->geometry(), box);
    // The seal is a picture with no text, so its font is not checked; its picture must be 30 x 30.
    if (auto* seal = qobject_cast<PictureSlot*>(c)) {
        QCOMPARE(seal->image().size(), QSize(30, 30));  // the compiled-in picture was found
        return;
    }
    QCOMPARE(c->font().family(), face);
    QVERIFY(c->font().bold());
    QCOMPARE(c->font().pixelSize(), pixels);
}

void SecondaryWindowsTest::name_line_keeps_its_right_edge_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty (before the name entry)") << QString();
    QTest::newRow("short") << QStringLiteral("山田");
    QTest::newRow("longest full-width") << QStringLiteral("長谷川真由美");
    QTest::newRow("longest half-width") << QStringLiteral("WWWWWWWWWWWW");
}

void SecondaryWindowsTest::name_line_keeps_its_right_edge() {
    QFETCH(QString, name);
    ProgramFolder folder;
    complete_the_ceremony(folder);
    const auto form = shown_form(folder);
    // With an empty name the name entry is skipped, so the line shows only the class prefix.
    if (!name.isEmpty()) enter_my_name(*form, name);
    open_certificate(*form);
    auto* n_l = form->findChild<CaptionLabel*>("n_l");
    QCOMPARE(n_l->text(), kClassOf + name);
    // 276 + 121 = 397, the same right edge as Label1 below it (28 + 369).
    QCOMPARE(n_l->x() + n_l->width(), 397);
    QCOMPARE(n_l->y(), 60);
    QCOMPARE(n_l->height(), 29);
    // The whole text is drawn, its last character ending at the right edge of the text block below.
    const QFontMetrics metrics(n_l->font());
    const QString text = n_l->text();
    QVERIFY(n_l->width() >= metrics.horizontalAdvance(text));
    // A trailing space draws no ink, so its advance is taken off the expected right end. For the
    // empty name, the text is the class prefix, which ends in a space.
    const int trailing_space =
        metrics.horizontalAdvance(text) - metrics.horizontalAdvance(text.trimmed());
    const auto [left, right] = ink_columns(n_l->grab().toImage());
    // The last inked column must come within 6 pixels of the label's width less any trailing
    // space, which holds only when the text is drawn flush to the right.
    QVERIFY2(left >= 0 && right >= n_l->width() - trailing_space - 6,
             qPrintable(QString::number(right)));
}

void SecondaryWindowsTest::reopening_moves_back_and_keeps_the_name() {
    ProgramFolder folder;
    complete_the_ceremony(folder);
    const auto form = shown_form(folder);
    auto* form2 = form->findChild<TForm2*>("Form2");
    auto* n_l = form2->findChild<CaptionLabel*>("n_l");
    form->move(120, 90);
    open_certificate(*form);
    QVERIFY(form2->isVisible());
    // The certificate opens 24 pixels below the main window's top-left corner.
    QCOMPARE(form2->pos(), form->pos() + QPoint(0, 24));
    QCOMPARE(n_l->text(), kClassOf);

    // Moved away, the name entered meanwhile: pressing again moves it back and keeps the line.
    form2->move(400, 300);
    form->move(60, 40);
    // The main window is moved after the certificate was moved, so the check below shows the
    // certificate follows the main window's current place.
    enter_my_name(*form, QStringLiteral("山田"));
    open_certificate(*form);
    QCOMPARE(form2->pos(), form->pos() + QPoint(0, 24));
    // While the certificate stays open, pressing again does not refresh the line: it still shows
    // only the class prefix, and its right edge is unchanged.
    QCOMPARE(n_l->text(), kClassOf);
    QCOMPARE(n_l->x() + n_l->width(), 397);

    // Hidden and opened again, it shows the name.
    form2->close();
    QVERIFY(form2->isHidden());
    open_certificate(*form);
    // Only opening it from hidden rereads the name.
    QCOMPARE(n_l->text(), kClassOf + QStringLiteral("山田"));
}

void SecondaryWindowsTest::reopening_a_minimised_window_restores_it_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("certificate") << QStringLiteral("Form2") << QStringLiteral("hatena_b");
    // About is opened by Button4 on the main window.
    QTest::newRow("About") << QStringLiteral("Form3") << QStringLiteral("Button4");
}

// Minimised by the window manager, it comes back at its place, in front, and the certificate
// shows the name entered meanwhile.
void SecondaryWindowsTest::reopening_a_minimised_window_restores_it() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    ProgramFolder folder;
    complete_the_ceremony(folder);
    const auto form = shown_form(folder);
    auto* w = form->findChild<QWidget*>(window);
    QPushButton* opener = form->findChild<QPushButton*>(button);
    QTRY_VERIFY(opener->isEnabled());
    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(w->isVisible());
    w->showMinimized();
    QVERIFY(w->isMinimized());
    // The name is entered while the window is minimised; for the certificate it must appear after
    // the restore.
    enter_my_name(*form, QStringLiteral("山田"));
    form->move(60, 40);

    QTest::mouseClick(opener, Qt::LeftButton);
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), form->pos() + QPoint(0, 24));
    // Only the certificate has n_l, so for About this check is skipped.
    if (auto* n_l = w->findChild<CaptionLabel*>("n_l"))
        QCOMPARE(n_l->text(), kClassOf + QStringLiteral("山田"));
}

void SecondaryWindowsTest::both_open_while_the_main_window_plays() {
    ProgramFolder folder;
    complete_the_ceremony(folder);
    const auto form = shown_form(folder);
    open_certificate(*form);
    QTest::mouseClick(button(*form, "Button4"), Qt::LeftButton);
    auto* form2 = form->findChild<QWidget*>("Form2");
    auto* form3 = form->findChild<QWidget*>("Form3");
    QVERIFY(form2->isVisible());
    QVERIFY(form3->isVisible());
    QCOMPARE(form3->pos(), form->pos() + QPoint(0, 24));
    // Neither window is modal, so the main window keeps taking clicks.
    QVERIFY2(!QApplication::activeModalWidget(), "neither window is modal");
    // Secondary windows of the main one: they never keep the program running once it is closed.
    QCOMPARE(form2->windowHandle()->transientParent(), form->windowHandle());
    QCOMPARE(form3->windowHandle()->transientParent(), form->windowHandle());

    // The ceremony goes on: すすむ opens the name entry.
    auto* edit = form->findChild<NameEntry*>("edit_l");
    QVERIFY(edit->isHidden());
    QTest::mouseClick(button(*form, "next_b"), Qt::LeftButton);
    QVERIFY(edit->isVisible());
    QVERIFY(form2->isVisible());
    QVERIFY(form3->isVisible());
}

void SecondaryWindowsTest::return_clicks_and_close_box_does_not_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("by");  // 戻る, the close box or Escape
    // 戻る sounds twice: once for the press that opened the window and once for Button1. The close
    // box and Escape sound only for the opening press.
    QTest::addColumn<int>("clicks");  // the opening press's and the closing one's
    for (const char* window : {"Form2", "Form3"}) {
        const QString name = QString::fromLatin1(window);
        QTest::addRow("%s, 戻る", window) << name << QStringLiteral("戻る") << 2;
        QTest::addRow("%s, close box", window) << name << QStringLiteral("close box") << 1;
        QTest::addRow("%s, Escape", window) << name << QStringLiteral("Escape") << 1;
    }
}

void SecondaryWindowsTest::return_clicks_and_close_box_does_not() {
    QFETCH(QString, window);
    QFETCH(QString, by);
    QFETCH(int, clicks);
    ProgramFolder folder;
    complete_the_ceremony(folder);
    const auto form = shown_form(folder);
    const std::vector<int16_t> click = audio_test::loaded_wave(audio_test::game_dir() / "1.wav");
    auto* w = form->findChild<QWidget*>(window);
    // Capture starts before the window is opened, so the opening press's click is recorded too.
    audio_test::MixCapture capture;
    if (window == QStringLiteral("Form2")) {
        open_certificate(*form);
    } else {
        QTest::mouseClick(button(*form, "Button4"), Qt::LeftButton);
    }
    QVERIFY(w->isVisible());
    if (by == QStringLiteral("戻る")) {
        QTest::mouseClick(button(*w, "Button1"), Qt::LeftButton);
    } else if (by == QStringLiteral("Escape")) {
        // Offscreen, the window brought up is not made active as a window manager would.
        w->activateWindow();
        // QTRY_COMPARE waits until the activation has gone through.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        // Through the window system, as a real key arrives, so that shortcuts see it.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    } else {
        // close() returns true only when the close was accepted.
        QVERIFY(w->close());
    }
    QVERIFY(w->isHidden());
    QVERIFY(form->isVisible());
    // Long enough after the last press for both clicks to have sounded.
    QVERIFY(capture.wait_for_samples(capture.samples().size() + click.size() * 3,
                                     std::chrono::seconds(5)));
    // The result is empty if the capture cannot be matched; otherwise it lists where each copy of
    // the click starts.
    const auto starts = audio_test::copies_of(capture.samples(), click);
    QVERIFY(starts);
    QCOMPARE(starts->size(), static_cast<std::size_t>(clicks));
}

void SecondaryWindowsTest::markup_in_the_name_stays_literal() {
    ProgramFolder folder;
    complete_the_ceremony(folder);
    const auto form = shown_form(folder);
    const QString name = QStringLiteral("<b>x</b>");
    enter_my_name(*form, name);
    open_certificate(*form);
    auto* n_l = form->findChild<CaptionLabel*>("n_l");
    QCOMPARE(n_l->text(), kClassOf + name);
    // The tags take their room as characters.
    const auto [left, right] = ink_columns(n_l->grab().toImage());
    const int tags = QFontMetrics(n_l->font()).horizontalAdvance(QStringLiteral("<b></b>"));
    const int without = QFontMetrics(n_l->font()).horizontalAdvance(kClassOf + u'x');
    // Drawn as rich text, only the bold x would show, and the span would be about `without`. Drawn
    // literally, the tags add their own advance, so the span must exceed `without` by more than
    // half of it.
    QVERIFY2(right - left > without + tags / 2, qPrintable(QString::number(right - left)));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::SecondaryWindowsTest)
#include "secondary_windows_test.moc"
