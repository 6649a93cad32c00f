// The animations, pixel by pixel: where each frame lands, how long it is held, what stays behind,
// and the overlay's key letting the background through while a command frame is up.
#include <QTest>
#include <vector>

#include "tests/core/harness.h"
#include "tests/ui/support.h"
#include "ui/picture_effects.h"

namespace sotsugyo::ui::test {
namespace {

using std::chrono::milliseconds;

// Fill colour of the pictures set before an animation, so plain_outside can show which pixels the
// animation left alone.
constexpr QRgb kSky = qRgb(90, 160, 220);

// Whether `place` of `picture` holds `frame` of `sheet`, enlarged by whole pixels.
bool holds_frame(const QImage& picture, QRect place, const QImage& sheet, QRect frame) {
    // Whole-pixel enlargement factors come from integer division: a 200 x 150 place over a 100 x
    // 75 frame gives 2 and 2, so picture pixel (x, y) is compared with sheet pixel (frame.x + x /
    // 2, frame.y + y / 2).
    const int scale_x = place.width() / frame.width(), scale_y = place.height() / frame.height();
    // Every pixel of the place is compared, and the first mismatch ends the check with false.
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x)
            if (picture.pixel(place.x() + x, place.y() + y) !=
                sheet.pixel(frame.x() + x / scale_x, frame.y() + y / scale_y))
                return false;
    return true;
}

// Whether every pixel of `picture` outside `place` has the colour `colour`.
bool plain_outside(const QImage& picture, QRect place, QRgb colour) {
    // Scans the whole picture and skips only the pixels inside place, so a single pixel drawn
    // beyond the frame's place makes it false.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!place.contains(x, y) && picture.pixel(x, y) != colour) return false;
    return true;
}

// RGB32 pictures read back with full alpha, so their pixels compare equal to qRgb values such as
// kSky.
QImage plain_picture(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The three slots as the main window lays them out, and every hold the effects ask for.
struct Stage {
    // Each hold the effects ask for is recorded and then handed to look_at_hold, so a test can
    // inspect the slots while each frame is up; on_hold returns at once, so a whole animation
    // finishes inside one call.
    Stage()
        : effects(background, overlay, snow, [this](milliseconds duration) { on_hold(duration); }) {
        window.resize(533, 409);
        // Background and overlay share the same 400 x 300 area, and the overlay, created later, is
        // stacked above it; the snow slot sits in the top-right 100 x 200 corner.
        background.setGeometry(0, 0, 400, 300);
        overlay.setGeometry(0, 0, 400, 300);
        snow.setGeometry(300, 0, 100, 200);
        // Hidden as the window starts it; the snow test checks that the effects never show it
        // themselves.
        snow.hide();
    }

    // An empty look_at_hold is skipped, so tests that only count holds need not set one.
    void on_hold(milliseconds duration) {
        holds.push_back(duration);
        if (look_at_hold) look_at_hold();
    }

    QWidget window;
    PictureSlot background{PictureSlot::Keying::opaque, &window};
    // The only keyed slot: the colour of its picture's bottom-left pixel lets the background
    // through.
    PictureSlot overlay{PictureSlot::Keying::bottom_left_key, &window};
    PictureSlot snow{PictureSlot::Keying::opaque, &window};
    std::vector<milliseconds> holds;
    std::function<void()> look_at_hold;
    // Declared after the slots, holds and look_at_hold, so all of them exist before effects is
    // constructed with references to them.
    PictureEffects effects;
    SpriteSheets sheets;
};

}  // namespace

class PictureEffectsTest : public QObject {
    Q_OBJECT
  private slots:
    void command_frames_fill_the_overlay_doubled_data();
    void command_frames_fill_the_overlay_doubled();
    void diploma_frames_stand_at_the_top_centre_and_the_last_stays();
    void a_slot_without_a_picture_gets_a_blank_one_of_its_size();
    void snow_picture_starts_as_the_last_frame_and_takes_each_frame();
    void keyed_frame_shows_the_background_through_its_key_colour();
    void window_snow_follows_the_ticks();
};

// Rows give the sheet, the hold each of its frames gets, and whether the overlay is already
// visible, which must not change the outcome.
void PictureEffectsTest::command_frames_fill_the_overlay_doubled_data() {
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("hold_ms");
    QTest::addColumn<bool>("shown_before");
    QTest::newRow("stand up") << Sheet::kiritu << 200 << false;
    QTest::newRow("attack") << Sheet::kougeki << 150 << false;
    QTest::newRow("magic, overlay already shown") << Sheet::magic << 150 << true;
}

void PictureEffectsTest::command_frames_fill_the_overlay_doubled() {
    QFETCH(Sheet, sheet);
    QFETCH(int, hold_ms);
    QFETCH(bool, shown_before);
    Stage stage;
    stage.window.show();
    // A 200 x 150 picture, so the doubled frame covers it exactly at {0, 0, 200, 150}.
    stage.overlay.set_image(plain_picture({200, 150}, kSky));
    stage.overlay.setVisible(shown_before);
    const QImage& frames = stage.sheets.image(sheet);
    int frame = 0;
    // Runs at each hold: the overlay must be visible and hold the frame whose turn it is, counting
    // 0 then 1.
    stage.look_at_hold = [&] {
        QVERIFY(stage.overlay.isVisible());
        QVERIFY(holds_frame(stage.overlay.image(), {0, 0, 200, 150}, frames,
                            stage.sheets.frame(sheet, frame++)));
    };

    stage.effects.command_animation(sheet);

    // Two holds seen and each frame checked once, all within the call above.
    QCOMPARE(frame, 2);
    QCOMPARE(stage.holds, std::vector<milliseconds>(2, milliseconds(hold_ms)));
    // Hidden afterwards, yet its picture keeps its 200 x 150 size and the last frame.
    QVERIFY(stage.overlay.isHidden());
    QCOMPARE(stage.overlay.image().size(), QSize(200, 150));
    QVERIFY(
        holds_frame(stage.overlay.image(), {0, 0, 200, 150}, frames, stage.sheets.frame(sheet, 1)));
}

void PictureEffectsTest::diploma_frames_stand_at_the_top_centre_and_the_last_stays() {
    Stage stage;
    stage.window.show();
    stage.background.set_image(plain_picture({200, 150}, kSky));
    stage.overlay.set_image(plain_picture({200, 150}, kSky));
    stage.overlay.show();
    // The diploma frames land at x 50, y 0, 100 x 100, centred in this 200-wide picture; the
    // blank-slot test shows the same place used in a 400-wide one.
    const QRect place(50, 0, 100, 100);
    const QImage& frames = stage.sheets.image(Sheet::dipura);
    int frame = 0;
    // During each hold the overlay is hidden and the background holds the current frame.
    stage.look_at_hold = [&] {
        QVERIFY(stage.overlay.isHidden());
        QVERIFY(holds_frame(stage.background.image(), place, frames,
                            stage.sheets.frame(Sheet::dipura, frame++)));
    };

    stage.effects.diploma_animation();

    QCOMPARE(frame, 7);
    QCOMPARE(stage.holds, std::vector<milliseconds>(7, milliseconds(200)));
    QVERIFY(stage.overlay.isHidden());
    QVERIFY(
        holds_frame(stage.background.image(), place, frames, stage.sheets.frame(Sheet::dipura, 6)));
    // The frames are drawn into the existing background picture: its sky outside the place is
    // untouched.
    QVERIFY(plain_outside(stage.background.image(), place, kSky));
}

// No pictures are set and the window is never shown: each slot then gets a white picture of its
// own 400 x 300 size, and the frames go to the same places as in 200 x 150 pictures, neither
// stretched nor re-centred.
void PictureEffectsTest::a_slot_without_a_picture_gets_a_blank_one_of_its_size() {
    Stage stage;
    stage.effects.diploma_animation();
    stage.effects.command_animation(Sheet::kougeki);

    const QRect diploma_place(50, 0, 100, 100), command_place(0, 0, 200, 150);
    QCOMPARE(stage.background.image().size(), QSize(400, 300));
    QVERIFY(holds_frame(stage.background.image(), diploma_place, stage.sheets.image(Sheet::dipura),
                        stage.sheets.frame(Sheet::dipura, 6)));
    QVERIFY(plain_outside(stage.background.image(), diploma_place, qRgb(255, 255, 255)));
    QCOMPARE(stage.overlay.image().size(), QSize(400, 300));
    QVERIFY(holds_frame(stage.overlay.image(), command_place, stage.sheets.image(Sheet::kougeki),
                        stage.sheets.frame(Sheet::kougeki, 1)));
    QVERIFY(plain_outside(stage.overlay.image(), command_place, qRgb(255, 255, 255)));
}

// The snow slot starts with frame 2 of its sheet in a 50 x 100 picture; frames then follow in
// whatever order they are given, including a wrap from 2 to 0 and a repeat of 1.
void PictureEffectsTest::snow_picture_starts_as_the_last_frame_and_takes_each_frame() {
    Stage stage;
    const QImage& frames = stage.sheets.image(Sheet::yuki);
    const QRect whole(0, 0, 50, 100);
    QCOMPARE(stage.snow.image().size(), QSize(50, 100));
    QVERIFY(holds_frame(stage.snow.image(), whole, frames, stage.sheets.frame(Sheet::yuki, 2)));
    for (const int frame : {1, 2, 0, 1}) {
        stage.effects.snow_frame(frame);
        QVERIFY(
            holds_frame(stage.snow.image(), whole, frames, stage.sheets.frame(Sheet::yuki, frame)));
    }
    QVERIFY(stage.holds.empty());    // the snow never holds the thread
    QVERIFY(stage.snow.isHidden());  // nor shows its picture: the game does
}

// Checks the real window: the hold callback grabs the 400 x 300 picture area at each hold.
void PictureEffectsTest::keyed_frame_shows_the_background_through_its_key_colour() {
    ProgramFolder folder;
    std::vector<QImage> seen;
    // Declared before shown_form so the callback can capture it; the callback only reads it during
    // magic_anime, by which time it is set.
    std::unique_ptr<TForm1> form;
    form = shown_form(folder, 12345, [&](milliseconds) {
        seen.push_back(form->grab({0, 0, 400, 300}).toImage());
    });
    const QRect area(0, 0, 400, 300);
    // Grabbed before the animation, it is both what keyed pixels must show and what the window
    // must return to.
    const QImage background = form->grab(area).toImage();
    const SpriteSheets sheets;
    const QImage& frames = sheets.image(Sheet::magic);

    form->magic_anime();

    QCOMPARE(seen.size(), std::size_t(2));
    for (int k = 0; k < 2; ++k) {
        const QRect frame = sheets.frame(Sheet::magic, k);
        // The key is the colour of the frame's own bottom-left pixel.
        const QRgb key = frames.pixel(frame.left(), frame.bottom());
        int keyed_out = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                // A frame pixel covers 4 x 4 window pixels: doubled into a picture shown doubled.
                const QRgb drawn = frames.pixel(frame.x() + x / 4, y / 4);
                // Key-coloured frame pixels must show the background grabbed earlier; all others
                // show the frame itself.
                const QRgb expected = drawn == key ? background.pixel(x, y) : drawn;
                if (drawn == key) ++keyed_out;
                QVERIFY2(seen[k].pixel(x, y) == expected,
                         qPrintable(QString("frame %1 at %2, %3").arg(k).arg(x).arg(y)));
            }
        }
        // Guards against a frame with no key pixels, which would leave the keying unchecked.
        QVERIFY(keyed_out > 0);
    }
    QCOMPARE(form->grab(area).toImage(), background);  // the overlay is gone again
}

// Turns the snow on in the game state and waits for the ticks to step yuki_koma through 1, 2 and
// 0; at each step the window's snow slot must be visible and hold that frame.
void PictureEffectsTest::window_snow_follows_the_ticks() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    const auto* snow = form->findChild<PictureSlot*>("cg3");
    testing::GameFixture::state(form->game()).yuki_on = true;
    const SpriteSheets sheets;
    for (const int frame : {1, 2, 0}) {
        QTRY_COMPARE(int(form->game().state().yuki_koma), frame);
        QVERIFY(snow->isVisible());
        QVERIFY(holds_frame(snow->image(), {0, 0, 50, 100}, sheets.image(Sheet::yuki),
                            sheets.frame(Sheet::yuki, frame)));
    }
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::PictureEffectsTest)
#include "picture_effects_test.moc"
