// The real window on an X server, its sound written by SDL's disk driver: three quick clicks on a
// button come out of the sound output as three whole clicks, back to back.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/audio/capture.h"
#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

using audio_test::back_to_back;
using audio_test::copies_of;
using audio_test::game_dir;
using audio_test::loaded_wave;
using audio_test::use_audio_driver;

class DiskClicksTest : public QObject {
    Q_OBJECT
  private slots:
    void three_quick_clicks_are_written_whole();
};

void DiskClicksTest::three_quick_clicks_are_written_whole() {
    QTemporaryDir out;
    const QString sound_file = out.filePath(QStringLiteral("sound.raw"));
    use_audio_driver("disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(sound_file));
    ProgramFolder folder;
    QVERIFY(QFile::copy(QString::fromStdString((game_dir() / "1.wav").string()),
                        folder.file(QStringLiteral("1.wav"))));
    std::vector<int16_t> click;
    {
        const auto form = shown_form(folder);
        click = loaded_wave(game_dir() / "1.wav");
        auto* about = form->findChild<QPushButton*>(QStringLiteral("Button4"));
        for (int i = 0; i < 3; ++i) QTest::mouseClick(about, Qt::LeftButton);
        QTest::qWait(400);  // the disk driver writes at the pace of a real device
    }  // the window, and with it the sound output, is gone: the file is complete

    QFile written(sound_file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const auto* first = reinterpret_cast<const int16_t*>(bytes.constData());
    const std::vector<int16_t> samples(first, first + bytes.size() / qsizetype(sizeof(int16_t)));
    const auto starts = copies_of(samples, click);
    QVERIFY2(starts, "the file holds something besides whole clicks and silence");
    QCOMPARE(starts->size(), std::size_t{3});
    QVERIFY(back_to_back(*starts, click.size()));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::DiskClicksTest)
#include "disk_clicks_test.moc"
