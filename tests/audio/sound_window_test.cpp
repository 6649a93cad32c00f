// The window and its sound: no game without a sound output, the error box that says how to play
// without one, silence by choice on a machine without one, and the window's clicks and music going
// through the mixer.
#include <SDL_mixer.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "tests/audio/capture.h"
#include "tests/ui/support.h"
#include "ui/program_start.h"
#include "ui/qt_text.h"
#include "ui/sound.h"

namespace sotsugyo::ui::test {

using audio_test::back_to_back;
using audio_test::copies_of;
using audio_test::game_dir;
using audio_test::loaded_wave;
using audio_test::MixCapture;
using audio_test::use_audio_driver;

// The sound as the module opens it, linked in.
std::unique_ptr<SoundBackend> open_sound(SoundDevice device) {
    return std::make_unique<Sound>(device);
}

class SoundWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { use_audio_driver("dummy"); }
    void no_sound_output_no_window_data();
    void no_sound_output_no_window();
    void chosen_silence_plays_without_a_device();
    void presses_click_through_the_mixer();
    void music_starts_from_the_program_folder();
};

void SoundWindowTest::no_sound_output_no_window_data() {
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("disk_file");  // where the disk driver writes
    // SDL's audio does not start at all.
    QTest::newRow("unknown driver") << QByteArray("nonexistent") << QByteArray();
    // SDL's audio starts, but the mixer cannot open its device.
    QTest::newRow("device that cannot open")
        << QByteArray("disk") << QByteArray("/nonexistent/sotsugyo/sound.raw");
}

// Once the window has drawn itself, the program opens the sound output; when it cannot, the
// window goes, the error box shows, and the program ends with a failure before any play.
void SoundWindowTest::no_sound_output_no_window() {
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, disk_file);
    use_audio_driver(driver.constData());
    qputenv("SDL_DISKAUDIOFILE", disk_file);
    // The program's folder is this test's, with no pictures: the game's start says so first.
    BoxAnswerer answerer(
        {BoxAnswerer::click(QStringLiteral("OK")), BoxAnswerer::click(QStringLiteral("OK"))});
    const std::unique_ptr<TForm1> form = start_program(SoundDevice::system, {}, open_sound);
    QVERIFY(form);
    QCOMPARE(QApplication::exec(), EXIT_FAILURE);
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("ﾌｧｲﾙが見つかりません."));
    const SeenBox& box = answerer.seen()[1];
    QCOMPARE(box.title, QStringLiteral("音が出せません / No sound output"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY2(box.text.startsWith(QStringLiteral("サウンド出力を開けませんでした (SDL: ")),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("\nThe sound output could not be opened (SDL: ")),
             qPrintable(box.text));
    // The command that works from anywhere: the program's real path and the option.
    const QString command = QCoreApplication::applicationFilePath() + QStringLiteral(" --no-sound");
    QCOMPARE(box.text.count(QStringLiteral("    ") + command + u'\n'), 1);
    QVERIFY2(box.text.endsWith(QStringLiteral("    ") + command), qPrintable(box.text));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// The same machine with silence chosen: the window opens and the ceremony goes on, its clicks
// still queued whole, one after the other, into a mix that goes nowhere.
void SoundWindowTest::chosen_silence_plays_without_a_device() {
    use_audio_driver("nonexistent");
    ProgramFolder folder;
    QVERIFY(QFile::copy(QString::fromStdString((game_dir() / "1.wav").string()),
                        folder.file(QStringLiteral("1.wav"))));
    TForm1 form(folder.path(), 12345, no_hold);
    form.attach_sound(open_sound(SoundDevice::silent));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
    MixCapture capture;
    auto* next_b = form.findChild<QPushButton*>(QStringLiteral("next_b"));
    for (int press = 0; press < 20 && form.game().state().scene < 5; ++press)
        QTest::mouseClick(next_b, Qt::LeftButton);
    QCOMPARE(int{form.game().state().scene}, 5);
    QVERIFY(capture.wait_for_samples(click.size() * 6, std::chrono::seconds(5)));
    const auto starts = copies_of(capture.samples(), click);
    QVERIFY(starts);
    QCOMPARE(starts->size(), std::size_t{5});
    QVERIFY(back_to_back(*starts, click.size()));
}

void SoundWindowTest::presses_click_through_the_mixer() {
    ProgramFolder folder;
    QVERIFY(QFile::copy(QString::fromStdString((game_dir() / "1.wav").string()),
                        folder.file(QStringLiteral("1.wav"))));
    const auto form = shown_form(folder);
    const std::vector<int16_t> click = loaded_wave(game_dir() / "1.wav");
    MixCapture capture;
    auto* about = form->findChild<QPushButton*>(QStringLiteral("Button4"));
    for (int i = 0; i < 3; ++i) QTest::mouseClick(about, Qt::LeftButton);
    QVERIFY(capture.wait_for_samples(capture.samples().size() + click.size() * 4,
                                     std::chrono::seconds(5)));
    // Whole clicks and nothing else; how they queue is the click queue's own test.
    const auto starts = copies_of(capture.samples(), click);
    QVERIFY(starts);
    QCOMPARE(starts->size(), std::size_t{3});
}

void SoundWindowTest::music_starts_from_the_program_folder() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    MixCapture capture;
    const auto heard_anything = [&] {
        const std::vector<int16_t> mix = capture.samples();
        return audio_test::first_sound(mix) < mix.size();
    };
    form->play_music("1.mid");
    QTest::qWait(1500);
    QVERIFY2(!heard_anything(), "the folder has no 1.mid yet");
    QVERIFY(QFile::copy(QString::fromStdString((game_dir() / "1.mid").string()),
                        folder.file(QStringLiteral("1.mid"))));
    form->play_music("1.mid");
    QTRY_VERIFY_WITH_TIMEOUT(heard_anything(), 10000);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::SoundWindowTest)
#include "sound_window_test.moc"
