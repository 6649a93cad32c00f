// Picture slots: stretched without smoothing, and the overlay keyed by its bottom-left pixel.
#include <QImage>
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

class PictureSlotTest : public QObject {
    Q_OBJECT
  private slots:
    void stretching_keeps_pixels_sharp();
    void overlay_lets_its_key_colour_through();
    void key_is_read_again_when_the_picture_changes();
    void overlay_moved_left_leaves_the_right_edge_to_the_background();
};

// Four distinct colours; kMagenta serves as the key wherever it is an overlay's bottom-left pixel.
constexpr QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255), kGreen = qRgb(0, 255, 0),
               kMagenta = qRgb(255, 0, 255);

// A 2 x 2 bitmap in the program folder; rows top first.
std::filesystem::path bitmap(const ProgramFolder& folder, const QString& name, QRgb top_left,
                             QRgb top_right, QRgb bottom_left, QRgb bottom_right) {
    // Writes the 2 x 2 image into the program folder as BMP and returns its path for load_picture.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, top_left);
    image.setPixel(1, 0, top_right);
    image.setPixel(0, 1, bottom_left);
    image.setPixel(1, 1, bottom_right);
    image.save(folder.file(name), "BMP");
    return folder.path() / name.toStdString();
}

// Grabs the whole window afresh on each call, so it reads what is shown after the latest change.
QRgb shown_at(TForm1& form, int x, int y) {
    return form.grab().toImage().pixel(x, y);
}

// The 2 x 2 picture is stretched over 400 x 300; the four probes straddle the borders at x 199/200
// and y 149/150, exactly where smoothing would mix colours.
void PictureSlotTest::stretching_keeps_pixels_sharp() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->load_picture(Control::cg, bitmap(folder, "check.bmp", kRed, kBlue, kGreen, kMagenta));
    // Each source pixel covers one 200 x 150 quarter; the edges do not blend.
    QCOMPARE(shown_at(*form, 199, 149), kRed);
    QCOMPARE(shown_at(*form, 200, 149), kBlue);
    QCOMPARE(shown_at(*form, 199, 150), kGreen);
    QCOMPARE(shown_at(*form, 200, 150), kMagenta);
}

void PictureSlotTest::overlay_lets_its_key_colour_through() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->load_picture(Control::cg, bitmap(folder, "back.bmp", kBlue, kBlue, kBlue, kBlue));
    // Bottom-left is magenta, so magenta is the key: the two magenta quarters on the left show the
    // blue background.
    form->load_picture(Control::cg2, bitmap(folder, "over.bmp", kMagenta, kGreen, kMagenta, kRed));
    form->set_visible(Control::cg2, true);
    QCOMPARE(shown_at(*form, 50, 50), kBlue);    // magenta: the background shows
    QCOMPARE(shown_at(*form, 250, 50), kGreen);  // drawn
    QCOMPARE(shown_at(*form, 50, 250), kBlue);
    QCOMPARE(shown_at(*form, 250, 250), kRed);
}

void PictureSlotTest::key_is_read_again_when_the_picture_changes() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->load_picture(Control::cg, bitmap(folder, "back.bmp", kBlue, kBlue, kBlue, kBlue));
    // Shown before its pictures load; b.bmp, loaded last, has a green bottom-left pixel, so green
    // replaces magenta as the key.
    form->set_visible(Control::cg2, true);
    form->load_picture(Control::cg2, bitmap(folder, "a.bmp", kMagenta, kGreen, kMagenta, kRed));
    form->load_picture(Control::cg2, bitmap(folder, "b.bmp", kMagenta, kGreen, kGreen, kRed));
    QCOMPARE(shown_at(*form, 50, 50), kMagenta);  // green is the key now
    QCOMPARE(shown_at(*form, 250, 50), kBlue);
    QCOMPARE(shown_at(*form, 250, 250), kRed);
}

void PictureSlotTest::overlay_moved_left_leaves_the_right_edge_to_the_background() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->load_picture(Control::cg, bitmap(folder, "back.bmp", kBlue, kBlue, kBlue, kBlue));
    form->load_picture(Control::cg2, bitmap(folder, "over.bmp", kGreen, kRed, kMagenta, kRed));
    form->set_visible(Control::cg2, true);
    // The 400-wide overlay at -51 covers window x -51 to 348: window x 0 shows its column 51, in
    // the green left half, and x 348 its column 399, in the red right half.
    form->set_left(Control::cg2, -51);
    QCOMPARE(form->findChild<QWidget*>("cg2")->geometry(), QRect(-51, 0, 400, 300));
    QCOMPARE(shown_at(*form, 0, 50), kGreen);   // the overlay's left 51 pixels are cut off
    QCOMPARE(shown_at(*form, 348, 50), kRed);   // its last column
    QCOMPARE(shown_at(*form, 349, 50), kBlue);  // from here only the background
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::PictureSlotTest)
#include "picture_slot_test.moc"
