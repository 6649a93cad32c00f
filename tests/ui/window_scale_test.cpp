// The scale option: what is taken from the command line, which scale Qt is given, and what is
// remembered in the user's configuration folder.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "ui/window_scale.h"

namespace sotsugyo::ui::test {

// The variable through which apply_window_scale hands the chosen scale to Qt; the cases read it
// back to see what was chosen, and init clears it so no case inherits the previous one's value.
const char kVariable[] = "QT_SCALE_FACTOR";

// Runs without an application object (QTEST_APPLESS_MAIN at the end), so only the scale functions
// themselves are exercised, with nothing of Qt's GUI created.
class WindowScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void option_is_taken_out_data();
    void option_is_taken_out();
    void bad_values_are_refused_data();
    void bad_values_are_refused();
    void scale_is_chosen_data();
    void scale_is_chosen();
    void scale_is_remembered_and_forgotten();
    void a_scale_that_cannot_be_kept_is_told();
    void a_bad_variable_is_ignored_and_told_data();
    void a_bad_variable_is_ignored_and_told();
    void a_settings_file_that_is_no_file_is_never_opened();
    void scale_is_lowered_to_fit_data();
    void scale_is_lowered_to_fit();

  private:
    // Lies under the folder set as XDG_CONFIG_HOME in initTestCase, so it is the file the code
    // under test reads and writes; cases plant values in it or put a FIFO in its place.
    QString settings_file() const {
        return config_.filePath(QStringLiteral("sotsugyo/sotsugyo.ini"));
    }
    // One folder for the whole run; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir config_;
};

// The arguments after the program's name, as main() gets them.
struct Arguments {
    // Every string is stored in `bytes` before any pointer is taken, since growing that vector
    // could move earlier strings and leave argv pointing at freed memory. argc leaves out the
    // trailing null, so argv[argc] is null as in main().
    explicit Arguments(const QStringList& given) {
        for (const QString& a : QStringList{QStringLiteral("sotsugyo")} + given)
            bytes.push_back(a.toUtf8());
        for (QByteArray& b : bytes) argv.push_back(b.data());
        argc = static_cast<int>(argv.size());
        argv.push_back(nullptr);
    }
    // Reads only the first argc entries after the program name, so after take_scale_option has
    // shortened argc and moved the pointers it shows what remains for Qt.
    QStringList left() const {
        QStringList result;
        for (int i = 1; i < argc; ++i) result << QString::fromUtf8(argv[static_cast<size_t>(i)]);
        return result;
    }
    std::vector<QByteArray> bytes;
    std::vector<char*> argv;
    int argc = 0;
};

// The configuration folder is read once per process: every case shares this one.
void WindowScaleTest::initTestCase() {
    QVERIFY(config_.isValid());
    // QSettings looks in XDG_CONFIG_HOME on Linux, so every settings file opened from here on
    // lands inside config_.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
}

void WindowScaleTest::init() {
    qunsetenv(kVariable);
    // Remembering 1 removes the key (see scale_is_remembered_and_forgotten), so every case starts
    // with no variable and no remembered scale.
    QVERIFY(remember_window_scale(1));
}

void WindowScaleTest::option_is_taken_out_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("scale");  // 0: none asked for
    const QStringList none;
    // Options other than --scale pass through in their order, so here the expected rest is the
    // whole input.
    QTest::newRow("none") << QStringList{"-platform", "offscreen"}
                          << QStringList{"-platform", "offscreen"} << 0;
    QTest::newRow("separate value") << QStringList{"--scale", "2"} << none << 2;
    QTest::newRow("joined value, Qt's options kept")
        << QStringList{"-platform", "offscreen", "--scale=3", "-style", "fusion"}
        << QStringList{"-platform", "offscreen", "-style", "fusion"} << 3;
    QTest::newRow("smallest") << QStringList{"--scale", "1"} << none << 1;
    QTest::newRow("largest") << QStringList{"--scale=4"} << none << 4;
    // Both pairs are removed and the later value replaces the earlier one.
    QTest::newRow("the last one counts")
        << QStringList{"--scale", "2", "--scale", "4"} << none << 4;
    // Only the exact option name is taken; a longer word that starts with it stays in the
    // arguments untouched.
    QTest::newRow("another option is left for Qt to refuse")
        << QStringList{"--scaled", "2"} << QStringList{"--scaled", "2"} << 0;
}

void WindowScaleTest::option_is_taken_out() {
    QFETCH(QStringList, given);
    QFETCH(QStringList, left);
    QFETCH(int, scale);
    Arguments arguments(given);
    // May rewrite argc and the argv entries in place.
    const ScaleOption option = take_scale_option(arguments.argc, arguments.argv.data());
    QCOMPARE(option.refusal, std::string());
    QCOMPARE(option.scale.value_or(0), scale);
    QCOMPARE(arguments.left(), left);
    // The shortened vector must still end with a null pointer right after its last argument.
    QCOMPARE(arguments.argv[static_cast<size_t>(arguments.argc)], nullptr);
}

void WindowScaleTest::bad_values_are_refused_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("refusal");
    const QString range = QStringLiteral("a whole number from 1 to 4");
    // Builds the whole expected message, e.g. "0" gives "--scale takes a whole number from 1 to 4,
    // not '0'".
    const auto refused = [&](const char* value) {
        return QStringLiteral("--scale takes %1, not '%2'").arg(range, QString::fromUtf8(value));
    };
    for (const char* value : {"0", "5", "-1", "2.5", "x", "2x", ""})
        QTest::addRow("'%s'", value) << QStringList{"--scale", value} << refused(value);
    QTest::newRow("joined") << QStringList{"--scale=10"} << refused("10");
    // A trailing --scale with no value gets a different message that only names the range.
    QTest::newRow("missing") << QStringList{"--scale"} << QStringLiteral("--scale needs ") + range;
    // The bad later value is what gets reported, even though an earlier --scale was valid.
    QTest::newRow("a good one before does not help")
        << QStringList{"--scale", "2", "--scale", "9"} << refused("9");
}

void WindowScaleTest::bad_values_are_refused() {
    QFETCH(QStringList, given);
    QFETCH(QString, refusal);
    Arguments arguments(given);
    const ScaleOption option = take_scale_option(arguments.argc, arguments.argv.data());
    QCOMPARE(QString::fromStdString(option.refusal), refusal);
}

void WindowScaleTest::scale_is_chosen_data() {
    QTest::addColumn<QString>("remembered");   // planted in the settings file; empty: none
    QTest::addColumn<QByteArray>("variable");  // QT_SCALE_FACTOR before; empty: unset
    QTest::addColumn<int>("asked");            // --scale; 0: none
    QTest::addColumn<QByteArray>("chosen");    // QT_SCALE_FACTOR after; empty: unset
    // Together the rows fix the precedence: --scale over QT_SCALE_FACTOR over the remembered
    // scale, and a remembered value outside 1 to 4 or not a number leaves the variable unset.
    QTest::newRow("nothing anywhere") << QString() << QByteArray() << 0 << QByteArray();
    QTest::newRow("asked") << QString() << QByteArray() << 2 << QByteArray("2");
    QTest::newRow("asked over the variable")
        << QString() << QByteArray("3") << 2 << QByteArray("2");
    QTest::newRow("asked over the remembered") << "3" << QByteArray() << 1 << QByteArray("1");
    QTest::newRow("remembered") << "3" << QByteArray() << 0 << QByteArray("3");
    // A variable already set is kept exactly as given, a fraction such as 1.5 included, and the
    // remembered 3 is not applied.
    QTest::newRow("the variable over the remembered")
        << "3" << QByteArray("1.5") << 0 << QByteArray("1.5");
    QTest::newRow("remembered out of range") << "9" << QByteArray() << 0 << QByteArray();
    QTest::newRow("remembered garbage") << "big" << QByteArray() << 0 << QByteArray();
}

void WindowScaleTest::scale_is_chosen() {
    QFETCH(QString, remembered);
    QFETCH(QByteArray, variable);
    QFETCH(int, asked);
    QFETCH(QByteArray, chosen);
    if (!remembered.isEmpty()) {
        // QSettings writes on destruction, so the value is on disk when `planted` leaves this
        // block, before apply_window_scale reads it.
        QSettings planted(settings_file(), QSettings::IniFormat);
        planted.setValue(QStringLiteral("window/scale"), remembered);
    }
    if (!variable.isEmpty()) qputenv(kVariable, variable);
    // A 0 in the row means no --scale at all.
    apply_window_scale(asked ? std::optional<int>(asked) : std::nullopt);
    // Checked apart from the value because qgetenv gives an empty array both for an unset and for
    // an empty variable.
    QCOMPARE(qEnvironmentVariableIsSet(kVariable), !chosen.isEmpty());
    QCOMPARE(qgetenv(kVariable), chosen);
}

void WindowScaleTest::scale_is_remembered_and_forgotten() {
    QVERIFY(remember_window_scale(3));
    QSettings kept(settings_file(), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("window/scale")).toInt(), 3);
    apply_window_scale(std::nullopt);
    QCOMPARE(qgetenv(kVariable), QByteArray("3"));

    // Cleared first: a set variable wins over the remembered scale and would hide whether it was
    // forgotten.
    qunsetenv(kVariable);
    QVERIFY(remember_window_scale(1));
    // `kept` was opened before the second write; sync reloads the file so the removed key shows.
    kept.sync();
    QVERIFY(!kept.contains(QStringLiteral("window/scale")));
    apply_window_scale(std::nullopt);
    QVERIFY(!qEnvironmentVariableIsSet(kVariable));
}

void WindowScaleTest::a_scale_that_cannot_be_kept_is_told() {
    // A file where the settings folder should be: nothing can be written there.
    QVERIFY(QDir(config_.path() + QStringLiteral("/sotsugyo")).removeRecursively());
    // An empty file with the folder's name stops the settings folder from being created.
    QFile blocker(config_.filePath(QStringLiteral("sotsugyo")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const bool kept = remember_window_scale(2);
    // Removed before the check so that a failing QVERIFY, which returns at once, still leaves the
    // path free for later cases.
    QVERIFY(blocker.remove());
    QVERIFY(!kept);
}

void WindowScaleTest::a_bad_variable_is_ignored_and_told_data() {
    QTest::addColumn<QByteArray>("variable");
    // The rows cover zero, nan, infinity, a negative, a huge value, values just outside 1 to 4, a
    // word, and a variable set but empty.
    for (const char* bad : {"0", "nan", "inf", "-1", "1e9", "0.5", "4.5", "two", ""})
        QTest::newRow(bad) << QByteArray(bad);
}

// Ignored as if unset: the remembered scale is taken instead.
void WindowScaleTest::a_bad_variable_is_ignored_and_told() {
    QFETCH(QByteArray, variable);
    QVERIFY(remember_window_scale(3));
    qputenv(kVariable, variable);
    const ScaleChoice choice = apply_window_scale(std::nullopt);
    // The note quotes the raw value as it stood in the environment.
    QCOMPARE(choice.note,
             "QT_SCALE_FACTOR=" + variable.toStdString() + " is not a scale from 1 to 4: ignored");
    QCOMPARE(choice.applied, std::optional<int>(3));
    // The refused value is replaced by the remembered 3, both in the result and in what Qt will
    // read.
    QCOMPARE(qgetenv(kVariable), QByteArray("3"));
}

// A FIFO where the settings file goes would block Qt's reading of it for ever.
void WindowScaleTest::a_settings_file_that_is_no_file_is_never_opened() {
    // The removal fails only when there is no file, and either way the path must be free for
    // mkfifo.
    QVERIFY(QFile::remove(settings_file()) || !QFile::exists(settings_file()));
    QVERIFY(QDir().mkpath(config_.filePath(QStringLiteral("sotsugyo"))));
    QVERIFY(::mkfifo(QFile::encodeName(settings_file()).constData(), 0600) == 0);
    const ScaleChoice choice = apply_window_scale(std::nullopt);
    // Getting here at all shows the FIFO was not opened for reading; both the read and the write
    // then report nothing kept.
    QVERIFY(!choice.applied);
    QVERIFY(!remember_window_scale(2));
    // Removed so the config folder holds no FIFO for later cases.
    QVERIFY(QFile::remove(settings_file()));
}

void WindowScaleTest::scale_is_lowered_to_fit_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("area");  // device pixels
    QTest::addColumn<int>("fitting");
    const QSize main_window(533, 409);  // the frame adds 16 x 48 device pixels
    QTest::newRow("fits") << 2 << QSize(1920, 1080) << 2;
    // At scale 2 the framed window needs 533*2+16 = 1082 by 409*2+48 = 866 device pixels; one
    // pixel less either way drops the scale to 1.
    QTest::newRow("fits exactly") << 2 << main_window * 2 + QSize(16, 48) << 2;
    QTest::newRow("a pixel too narrow") << 2 << main_window * 2 + QSize(15, 48) << 1;
    QTest::newRow("a pixel too low") << 2 << main_window * 2 + QSize(16, 47) << 1;
    // 4 needs 2148 x 1684 and 3 needs 1615 x 1275, both too tall for 1080 lines, while 2 needs
    // 1082 x 866 and fits.
    QTest::newRow("4 on a full-HD screen") << 4 << QSize(1920, 1080) << 2;
    QTest::newRow("4 on a 4K screen") << 4 << QSize(3840, 2160) << 4;
    QTest::newRow("1 never goes lower") << 1 << QSize(320, 240) << 1;
    // 1 is returned even though its 549 x 457 does not fit 320 x 240: there is nothing lower to
    // fall back to.
    QTest::newRow("nothing fits: 1") << 3 << QSize(320, 240) << 1;
}

void WindowScaleTest::scale_is_lowered_to_fit() {
    QFETCH(int, scale);
    QFETCH(QSize, area);
    QFETCH(int, fitting);
    // The same window size as `main_window` in the data function.
    QCOMPARE(largest_fitting_scale(scale, QSize(533, 409), area), fitting);
}

}  // namespace sotsugyo::ui::test

QTEST_APPLESS_MAIN(sotsugyo::ui::test::WindowScaleTest)
#include "window_scale_test.moc"
