// The name box holds at most 12 bytes of code page 932 text, however the text arrives.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "core/my_dat.h"
#include "tests/ui/support.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui::test {

// The enum is passed as an int column and cast back in the test function.
enum class Way { keys, input_method, paste };

class NameBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void refuses_what_does_not_fit_data();
    void refuses_what_does_not_fit();
    void saved_names_read_back_as_shown();
};

// Each way text arrives, with the limit, characters that have no code page 932 form and control
// characters; the core's name box test tables every case of the rule itself.
void NameBoxTest::refuses_what_does_not_fit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    const auto row = [](const char* tag, const QString& before, Way way, const QString& given,
                        const QString& kept) {
        QTest::newRow(tag) << before << static_cast<int>(way) << given << kept;
    };
    // A control character inside a name would split or end my.dat when it is read back.
    const QString controls = QStringLiteral(
                                 "a\rb\nc\td\x1A"
                                 "e") +
                             QChar(0) +
                             QStringLiteral(
                                 "f\x1B"
                                 "g\x7F"
                                 "h");
    // Each kana takes 2 bytes, so 7 of them make 14. Only the first 6, which make 12 bytes, are
    // kept.
    row("keys past the limit", {}, Way::keys, QStringLiteral("あいうえおかき"),
        QStringLiteral("あいうえおか"));
    row("unencodable keys", {}, Way::keys, QStringLiteral("aé😀한b"), QStringLiteral("ab"));
    row("control keys", {}, Way::keys, controls, QStringLiteral("abcdefgh"));
    row("input method commit past the limit", {}, Way::input_method,
        QStringLiteral("たかなしみそら"), QStringLiteral("たかなしみそ"));
    row("input method commit unencodable", QStringLiteral("山"), Way::input_method,
        QStringLiteral("😀"), QStringLiteral("山"));
    row("input method commit with controls", {}, Way::input_method, controls,
        QStringLiteral("abcdefgh"));
    // 名前 uses 4 of the 12 bytes, leaving room for 8 one-byte digits.
    row("paste past the limit", QStringLiteral("名前"), Way::paste, QStringLiteral("1234567890"),
        QStringLiteral("名前12345678"));
    // Ü and ï have no code page 932 form, so only the n survives.
    row("paste with unencodable characters", {}, Way::paste, QStringLiteral("Ünï"),
        QStringLiteral("n"));
    row("paste with controls", {}, Way::paste, controls, QStringLiteral("abcdefgh"));
    // The controls are removed before the limit applies, so they use none of the 2 bytes left, and
    // ab fills the name to exactly 12.
    row("paste with controls past the limit", QStringLiteral("1234567890"), Way::paste,
        QStringLiteral("\r\x1A"
                       "ab"),
        QStringLiteral("1234567890ab"));
}

void NameBoxTest::refuses_what_does_not_fit() {
    QFETCH(QString, before);
    QFETCH(int, way);
    QFETCH(QString, given);
    QFETCH(QString, kept);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QTest::mouseClick(form->findChild<QPushButton*>("next_b"), Qt::LeftButton);
    auto* edit = form->findChild<NameEntry*>("edit_l");
    QVERIFY(edit->isVisible());
    // The starting text goes in through the input method and is checked first, so a failure here
    // is not blamed on the route under test.
    commit_text(edit, before);
    QCOMPARE(edit->text(), before);

    switch (static_cast<Way>(way)) {
        case Way::keys: type_keys(edit, given); break;
        case Way::input_method: commit_text(edit, given); break;
        case Way::paste:
            QGuiApplication::clipboard()->setText(given);
            // This calls paste() directly, unlike the Ctrl+V route in the routes test.
            edit->paste();
            break;
    }
    QCOMPARE(edit->text(), kept);
    // edit_text() is the encoded byte form. Both its length and its decoding back to `kept` are
    // checked.
    QVERIFY(form->edit_text().size() <= 12);
    QCOMPARE(from_sjis(form->edit_text()), kept);
}

void NameBoxTest::saved_names_read_back_as_shown() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* next_b = form->findChild<QPushButton*>("next_b");
    auto* edit = form->findChild<NameEntry*>("edit_l");
    QStringList shown;
    // The three pastes fill, in order, my name, the girl's name and the boy's name. Each loses its
    // control characters, and ESC [2J keeps only [2J.
    for (const QString& pasted : {QStringLiteral("a\rb"),
                                  QStringLiteral("c\x1A"
                                                 "d"),
                                  QStringLiteral("e\nf\x1B[2J")}) {
        QTest::mouseClick(next_b, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(pasted);
        edit->paste();
        shown << edit->text();
    }
    // These two clicks carry the game past the last name step before the close.
    QTest::mouseClick(next_b, Qt::LeftButton);
    QTest::mouseClick(next_b, Qt::LeftButton);
    BoxAnswerer answerer(
        {BoxAnswerer::click(QStringLiteral("はい(&Y)")), BoxAnswerer::click(QStringLiteral("OK"))});
    QVERIFY(form->close());

    QFile saved(folder.file(QStringLiteral("my.dat")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    SavedRecord record;
    // The names are read back with read_my. Equal text proves no stripped character split a line
    // of the file.
    read_my(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), record);
    QCOMPARE(shown,
             (QStringList{QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef[2J")}));
    QCOMPARE(from_sjis(record.last_my_name), shown[0]);
    QCOMPARE(from_sjis(record.last_girl_name), shown[1]);
    QCOMPARE(from_sjis(record.last_boy_name), shown[2]);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::NameBoxTest)
#include "name_box_test.moc"
