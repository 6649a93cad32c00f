// Pasting with Ctrl+V, and a screen reader's editing, go through the same rule as typing: nothing
// that would break my.dat or pass 12 bytes gets into the name box.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

// The name box is opened by clicking next_b once, and text then enters it by routes other than
// typing.
class NameBoxRoutesTest : public QObject {
    Q_OBJECT
  private slots:
    void ctrl_v_pastes_what_fits();
    void a_screen_readers_editing_keeps_to_the_rule_data();
    void a_screen_readers_editing_keeps_to_the_rule();
};

void NameBoxRoutesTest::ctrl_v_pastes_what_fits() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QTest::mouseClick(form->findChild<QPushButton*>("next_b"), Qt::LeftButton);
    auto* edit = form->findChild<NameEntry*>("edit_l");
    // The carriage return and 0x1A are dropped. 山田太郎 takes 8 bytes in code page 932, so only abcd
    // of the Latin letters fits in the remaining 4 bytes.
    QGuiApplication::clipboard()->setText(QStringLiteral("山田\r\x1A太郎abcdefgh"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("山田太郎abcd"));
}

void NameBoxRoutesTest::a_screen_readers_editing_keeps_to_the_rule_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    // Each route row pairs a way of editing with text that the rule must trim.
    QTest::newRow("insert") << "insert" << QStringLiteral("山\r\x1A田") << QStringLiteral("山田");
    QTest::newRow("replace") << "replace" << QStringLiteral("a\nb") << QStringLiteral("ab");
    // Thirteen one-byte digits become twelve.
    QTest::newRow("set") << "set" << QStringLiteral("1234567890123")
                         << QStringLiteral("123456789012");
    // The emoji has no code page 932 form and is dropped, while the letters around it stay.
    QTest::newRow("no code page 932 form")
        << "set" << QStringLiteral("a😀b") << QStringLiteral("ab");
}

void NameBoxRoutesTest::a_screen_readers_editing_keeps_to_the_rule() {
    QFETCH(QString, route);
    QFETCH(QString, given);
    QFETCH(QString, kept);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QTest::mouseClick(form->findChild<QPushButton*>("next_b"), Qt::LeftButton);
    auto* edit = form->findChild<NameEntry*>("edit_l");
    QAccessibleEditableTextInterface* editing =
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    // This fails the test cleanly if the box exposes no editable-text interface, instead of
    // dereferencing null.
    QVERIFY(editing);
    if (route == QStringLiteral("insert")) {
        editing->insertText(0, given);
    } else if (route == QStringLiteral("replace")) {
        editing->replaceText(0, 0, given);
    } else {
        // The set route replaces the whole value through the accessible interface's setText, not
        // through the editable-text calls.
        QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, given);
    }
    QCOMPARE(edit->text(), kept);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::NameBoxRoutesTest)
#include "name_box_routes_test.moc"
