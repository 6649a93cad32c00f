// Closing asks the question and saves; a failed save shows the error box and keeps the window.
#include <unistd.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "core/my_dat.h"
#include "tests/ui/support.h"

namespace sotsugyo::ui::test {
namespace {

// Reads all of my.dat in the program folder. If the file cannot be opened, the result is an empty
// array, so the comparisons below report a mismatch instead of the test stopping.
QByteArray saved(const ProgramFolder& folder) {
    QFile in(folder.file(QStringLiteral("my.dat")));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The expected bytes come from write_my, so each test compares the whole file rather than single
// fields.
QByteArray bytes_of(const SavedRecord& record) {
    return QByteArray::fromStdString(write_my(record));
}

// A fresh game's my.dat after one start was counted and saved.
QByteArray saved_after_one_start() {
    // The start of shown_form is counted once, so after one close the saved record differs from a
    // fresh one only in a play count of 1.
    SavedRecord record = fresh_record();
    record.play_count = 1;
    return bytes_of(record);
}

}  // namespace

// Each test shows a form in its own folder and closes it. The BoxAnswerer holds one action per
// message box in the order the boxes open, and seen() lists the boxes in that same order.
class CloseTest : public QObject {
    Q_OBJECT
  private slots:
    void question_is_answered_and_the_run_saved_data();
    void question_is_answered_and_the_run_saved();
    void failed_save_keeps_the_window_data();
    void failed_save_keeps_the_window();
    void timers_tick_behind_the_question();
};

// The enum values index the answers array in the test, so both must list the answers in the same
// order. For example, escape is 3 and picks press(Qt::Key_Escape).
void CloseTest::question_is_answered_and_the_run_saved_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("reply");
    enum { yes, no, enter, escape, close_box };
    QTest::newRow("yes") << int{yes} << QStringLiteral("だよね");
    QTest::newRow("no") << int{no} << QStringLiteral("きっと好きになるよ！");
    QTest::newRow("enter is yes") << int{enter} << QStringLiteral("だよね");
    QTest::newRow("escape is no") << int{escape} << QStringLiteral("きっと好きになるよ！");
    QTest::newRow("close box is no") << int{close_box} << QStringLiteral("きっと好きになるよ！");
}

void CloseTest::question_is_answered_and_the_run_saved() {
    QFETCH(int, answer);
    QFETCH(QString, reply);
    const BoxAnswerer::Action answers[] = {
        BoxAnswerer::click(QStringLiteral("はい(&Y)")),
        BoxAnswerer::click(QStringLiteral("いいえ(&N)")), BoxAnswerer::press(Qt::Key_Return),
        BoxAnswerer::press(Qt::Key_Escape), BoxAnswerer::close_box()};
    ProgramFolder folder;
    const auto form = shown_form(folder);
    // There are two boxes: the chosen answer goes to the question, and OK dismisses the reply that
    // follows it.
    BoxAnswerer answerer({answers[answer], BoxAnswerer::click(QStringLiteral("OK"))});
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());

    QCOMPARE(answerer.seen().size(), std::size_t{2});
    const SeenBox& question = answerer.seen()[0];
    QCOMPARE(question.title, QStringLiteral("確認"));
    QCOMPARE(question.text, QStringLiteral("卒業式すき？"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons,
             (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
    QCOMPARE(question.default_button, QStringLiteral("はい(&Y)"));
    QCOMPARE(question.escape_button, QStringLiteral("いいえ(&N)"));
    QCOMPARE(answerer.seen()[1].text, reply);
    // The saved file is the same whatever the answer, so the answer only changes the reply text.
    QCOMPARE(saved(folder), saved_after_one_start());
}

void CloseTest::failed_save_keeps_the_window_data() {
    QTest::addColumn<QString>("unwritable");  // made read-only, relative to the program folder
    QTest::newRow("my.dat") << QStringLiteral("my.dat");
    QTest::newRow("the program folder") << QStringLiteral(".");
}

void CloseTest::failed_save_keeps_the_window() {
    QFETCH(QString, unwritable);
    // A process with effective user id 0 can create files in a folder whose write bits are
    // cleared, so the folder row would show nothing there.
    if (unwritable == QStringLiteral(".") && ::geteuid() == 0)
        QSKIP("root may write into any folder");
    ProgramFolder folder;
    const auto form = shown_form(folder);
    const QString target = folder.file(unwritable);
    const QFile::Permissions writable = QFile::permissions(target);
    // Only the write bits are cleared and the rest are kept, so `writable` can restore the exact
    // permissions afterwards.
    QVERIFY(QFile::setPermissions(target, writable & ~(QFile::WriteOwner | QFile::WriteUser |
                                                       QFile::WriteGroup | QFile::WriteOther)));
    {
        // There are three boxes: the question, the reply, and then the error box raised by the
        // failed save.
        BoxAnswerer answerer({BoxAnswerer::click(QStringLiteral("はい(&Y)")),
                              BoxAnswerer::click(QStringLiteral("OK")),
                              BoxAnswerer::click(QStringLiteral("OK"))});
        // close() returning false means the close was refused and the window stays open.
        QVERIFY(!form->close());
        QCOMPARE(answerer.seen().size(), std::size_t{3});
        const SeenBox& error = answerer.seen()[2];
        QCOMPARE(error.title, QStringLiteral("ぽるてぃか"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text, QStringLiteral("ﾌｧｲﾙへのｱｸｾｽが拒否されました."));
    }
    QVERIFY(form->isVisible());
    // my.dat still holds the fresh record without the counted start, so the failed save left the
    // file unchanged.
    QCOMPARE(saved(folder), bytes_of(fresh_record()));

    // Once it may be written again, the next close asks again and saves.
    QVERIFY(QFile::setPermissions(target, writable));
    // This time the answer is no, which shows that the retry saves the same bytes as a yes would.
    BoxAnswerer answerer({BoxAnswerer::click(QStringLiteral("いいえ(&N)")),
                          BoxAnswerer::click(QStringLiteral("OK"))});
    QVERIFY(form->close());
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(saved(folder), saved_after_one_start());
}

void CloseTest::timers_tick_behind_the_question() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QSignalSpy status_ticks(form->findChild<QTimer*>("Timer1"), &QTimer::timeout);
    QSignalSpy snow_ticks(form->findChild<QTimer*>("Timer2"), &QTimer::timeout);
    qsizetype status_behind_box = 0, snow_behind_box = 0;
    // This runs as the action for the open question box, so the ticks counted here happen while
    // the box is still on screen. Afterwards the action answers the box itself by calling the
    // click action directly.
    const auto wait_for_ticks = [&](QMessageBox& box) {
        const qsizetype status_before = status_ticks.count(), snow_before = snow_ticks.count();
        // The counts below tell whether the wait succeeded.
        static_cast<void>(
            QTest::qWaitFor([&] { return snow_ticks.count() > snow_before + 1; }, 10000));
        status_behind_box = status_ticks.count() - status_before;
        snow_behind_box = snow_ticks.count() - snow_before;
        BoxAnswerer::click(QStringLiteral("いいえ(&N)"))(box);
    };
    BoxAnswerer answerer({wait_for_ticks, BoxAnswerer::click(QStringLiteral("OK"))});
    QVERIFY(form->close());
    // Both counts must show at least two ticks, proving neither timer paused behind the modal box.
    QVERIFY(snow_behind_box >= 2);
    QVERIFY(status_behind_box >= 2);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::CloseTest)
#include "close_test.moc"
