// Whatever stands where the click and the music should be, the window plays on: silent, with no
// box, no hang and no crash; and a soundfont that does not load gives way to the next.
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "tests/audio/capture.h"
#include "tests/ui/support.h"
#include "ui/music_player.h"
#include "ui/sound_output.h"

namespace sotsugyo::ui::test {

using audio_test::first_sound;
using audio_test::game_dir;
using audio_test::MixCapture;
using audio_test::use_audio_driver;

namespace {

constexpr qint64 kHugeBytes = 20 * 1024 * 1024;  // past what the game reads of a sound file

// Every form of a sound file the game must shrug off, by name.
const QStringList kBadForms = {QStringLiteral("missing"), QStringLiteral("empty"),
                               QStringLiteral("garbage"), QStringLiteral("a bare header"),
                               QStringLiteral("huge"),    QStringLiteral("a folder"),
                               QStringLiteral("a FIFO"),  QStringLiteral("a link to /dev/zero")};

// One data row per form, named after it. Both data functions use it, so the click test and the
// music test go through the same list.
void add_bad_forms() {
    QTest::addColumn<QString>("bad");
    for (const QString& form : kBadForms) QTest::newRow(qPrintable(form)) << form;
}

// Puts `form` where `name` should be.
void make_bad(const ProgramFolder& folder, const QString& name, const QString& form) {
    // The path serves the forms not written through folder.write. "missing" matches no branch, so
    // nothing is made and the name stays absent.
    const QString path = folder.file(name);
    if (form == QStringLiteral("empty")) {
        folder.write(name, {});
    } else if (form == QStringLiteral("garbage")) {
        folder.write(name, QByteArray(4096, '\x5A'));
    } else if (form == QStringLiteral("a bare header")) {
        folder.write(name, QByteArray("RIFF\xff\xff\xff\x7fWAVEMThd"));
    } else if (form == QStringLiteral("huge")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(kHugeBytes)) qFatal("no huge file");
    } else if (form == QStringLiteral("a folder")) {
        // Makes a folder where the sound file should be.
        QDir().mkdir(path);
    } else if (form == QStringLiteral("a FIFO")) {
        ::mkfifo(QFile::encodeName(path).constData(), 0644);
    } else if (form == QStringLiteral("a link to /dev/zero")) {
        // Reading through this link would never reach an end of file.
        QFile::link(QStringLiteral("/dev/zero"), path);
    }
}

// Counts the mix as heard when first_sound returns an index that lies inside the captured samples.
bool heard_anything(const MixCapture& capture) {
    const std::vector<int16_t> mix = capture.samples();
    return first_sound(mix) < mix.size();
}

}  // namespace

class BadMediaTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test function and every data row, so each one plays through the "dummy"
    // driver.
    void init() { use_audio_driver("dummy"); }
    void a_bad_click_is_silence_data() { add_bad_forms(); }
    void a_bad_click_is_silence();
    void bad_music_is_silence_data() { add_bad_forms(); }
    void bad_music_is_silence();
    void a_soundfont_that_fails_gives_way_to_the_next();
};

void BadMediaTest::a_bad_click_is_silence() {
    QFETCH(QString, bad);
    ProgramFolder folder;
    make_bad(folder, QStringLiteral("1.wav"), bad);
    // Answers up to five message boxes with Return, so a shown box cannot stall the test; seen()
    // then shows whether any box appeared.
    BoxAnswerer answerer(std::vector<BoxAnswerer::Action>(5, BoxAnswerer::press(Qt::Key_Return)));
    const auto form = shown_form(folder);
    MixCapture capture;
    auto* about = form->findChild<QPushButton*>(QStringLiteral("Button4"));
    // Three clicks on the button found as Button4, so the click sound is asked for more than once.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(about, Qt::LeftButton);
    // Gives any sound time to reach the capture before silence is checked.
    QTest::qWait(300);
    QVERIFY(!heard_anything(capture));
    QVERIFY2(answerer.seen().empty(), "a box was shown");
    QVERIFY(form->isVisible());
}

void BadMediaTest::bad_music_is_silence() {
    QFETCH(QString, bad);
    ProgramFolder folder;
    make_bad(folder, QStringLiteral("1.mid"), bad);
    BoxAnswerer answerer(std::vector<BoxAnswerer::Action>(5, BoxAnswerer::press(Qt::Key_Return)));
    const auto form = shown_form(folder);
    MixCapture capture;
    QElapsedTimer waited;
    waited.start();
    form->play_music("1.mid");
    // Fails when play_music blocks, for example on the FIFO or on the huge file.
    QVERIFY2(waited.elapsed() < 1000, "the window waited for the music");
    // Lets any playback start before silence is checked.
    QTest::qWait(1500);
    QVERIFY(!heard_anything(capture));
    QVERIFY2(answerer.seen().empty(), "a box was shown");
}

// A broken soundfont first in the list: the music plays from the next one.
void BadMediaTest::a_soundfont_that_fails_gives_way_to_the_next() {
    ProgramFolder folder;
    // The length is given because the literal holds null bytes, and a plain C string would end at
    // the first of them.
    folder.write(QStringLiteral("broken.sf2"), QByteArray("RIFF\x10\0\0\0sfbkLIST", 16));
    std::vector<Soundfont> soundfonts = debian_soundfonts();
    // Put in front, so the player tries it before the system soundfonts.
    soundfonts.insert(soundfonts.begin(), {folder.path() / "broken.sf2", 128});
    SoundOutput output;
    MixCapture capture;
    MusicPlayer player(soundfonts);
    player.play(game_dir() / "1.mid");
    // Polls for up to ten seconds until something is heard from the next soundfont.
    QTRY_VERIFY_WITH_TIMEOUT(heard_anything(capture), 10000);
}

}  // namespace sotsugyo::ui::test

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(sotsugyo::ui::test::BadMediaTest)
#include "bad_media_test.moc"
