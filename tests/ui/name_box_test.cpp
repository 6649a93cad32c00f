// The name box holds at most 12 bytes of code page 932 text, however the text arrives.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "qt_text.h"
#include "support.h"

namespace sotsugyo::ui::test {

enum class Way { keys, input_method, paste };

class NameBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void refuses_what_does_not_fit_data();
    void refuses_what_does_not_fit();
};

void NameBoxTest::refuses_what_does_not_fit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    const auto row = [](const char* tag, const QString& before, Way way, const QString& given,
                        const QString& kept) {
        QTest::newRow(tag) << before << static_cast<int>(way) << given << kept;
    };
    row("7th full-width key refused", {}, Way::keys, QStringLiteral("あいうえおかき"),
        QStringLiteral("あいうえおか"));
    row("13th half-width key refused", {}, Way::keys, QStringLiteral("abcdefghijklm"),
        QStringLiteral("abcdefghijkl"));
    row("half-width kana are one byte", {}, Way::keys, QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽ"),
        QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼ"));
    row("full-width past 11 bytes refused, half-width still fits", QStringLiteral("abcdefghijk"),
        Way::keys, QStringLiteral("あl"), QStringLiteral("abcdefghijkl"));
    row("unencodable keys refused", {}, Way::keys, QStringLiteral("aé😀한b"), QStringLiteral("ab"));
    row("input method commit past the limit", {}, Way::input_method,
        QStringLiteral("たかなしみそら"), QStringLiteral("たかなしみそ"));
    row("input method commit unencodable", QStringLiteral("山"), Way::input_method,
        QStringLiteral("😀"), QStringLiteral("山"));
    row("paste past the limit", QStringLiteral("名前"), Way::paste, QStringLiteral("1234567890"),
        QStringLiteral("名前12345678"));
    row("paste with unencodable characters", {}, Way::paste, QStringLiteral("Ünï"),
        QStringLiteral("n"));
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
    commit_text(edit, before);
    QCOMPARE(edit->text(), before);

    switch (static_cast<Way>(way)) {
        case Way::keys: type_keys(edit, given); break;
        case Way::input_method: commit_text(edit, given); break;
        case Way::paste:
            QGuiApplication::clipboard()->setText(given);
            edit->paste();
            break;
    }
    QCOMPARE(edit->text(), kept);
    QVERIFY(form->edit_text().size() <= 12);
    QCOMPARE(from_sjis(form->edit_text()), kept);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::NameBoxTest)
#include "name_box_test.moc"
