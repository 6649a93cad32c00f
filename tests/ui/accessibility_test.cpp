// What assistive technology reads through Qt's accessibility: the painted controls' roles, names
// and values, the buttons' captions and hints, after a few steps of the game.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void controls_have_roles_and_names_data();
    void controls_have_roles_and_names();
    void buttons_tell_captions_and_hints_data();
    void buttons_tell_captions_and_hints();
    void gauge_tells_its_value_data();
    void gauge_tells_its_value();
    void battle_is_read_as_shown();
    void window_leads_to_every_control();
};

// Both reset buttons give this same hint.
const QString kLevelHint =
    QStringLiteral("レベルは死んでも溜まり続けますが、これを押すと1に戻ります");

// Stops the whole run on a missing control or an invalid interface, so callers use the result
// without checks.
QAccessibleInterface* interface_of(QObject* object) {
    if (!object) qFatal("no such control");
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (!found || !found->isValid())
        qFatal("no interface for %s", qPrintable(object->objectName()));
    return found;
}

// The control named `control` in the main window, or in its window named `window`.
QObject* control_in(TForm1& form, const QString& window, const QString& control) {
    // "Form1" stands for the main form itself; any other window is looked up among its children by
    // object name, and an empty control means the window itself.
    QObject* in = window == QStringLiteral("Form1") ? &form : form.findChild<QObject*>(window);
    return control.isEmpty() ? in : in->findChild<QObject*>(control);
}

void AccessibilityTest::controls_have_roles_and_names_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // empty: the window itself
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* window, const char* control, QAccessible::Role role,
                        const QString& name) {
        // A row is named by window and control, as "Form1 cg"; a window's own row ends in a blank.
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << role << name;
    };
    // The window's title, with its run of blanks, must match exactly.
    row("Form1", "", QAccessible::Window, QStringLiteral("ぽるてぃか             byﾓﾙﾃｨｰﾅ"));
    row("Form1", "cg", QAccessible::Graphic, QStringLiteral("背景の絵"));
    row("Form1", "cg2", QAccessible::Graphic, QStringLiteral("前景の絵"));
    row("Form1", "cg3", QAccessible::Graphic, QStringLiteral("雪の絵"));
    row("Form1", "state_l2", QAccessible::ProgressBar, QStringLiteral("卒業ポイント"));
    row("Form1", "edit_l", QAccessible::EditableText, QStringLiteral("名前"));
    row("Form2", "", QAccessible::Window, QStringLiteral("????"));
    row("Form2", "Label3", QAccessible::StaticText, QStringLiteral("卒業証書"));
    row("Form2", "Label2", QAccessible::StaticText, QStringLiteral("平成１１年３月２４日"));
    row("Form2", "Label4", QAccessible::StaticText, QStringLiteral("校長　黒田源三"));
    row("Form2", "Image1", QAccessible::Graphic, QStringLiteral("校長の印"));
    row("Form3", "", QAccessible::Window, QStringLiteral("ＡＢＯＵＴ"));
    row("Form3", "Label2", QAccessible::StaticText, QStringLiteral("もくてき"));
    row("Form3", "Label4", QAccessible::StaticText, QStringLiteral("攻撃のヒント"));
    row("Form3", "Label6", QAccessible::StaticText, QStringLiteral("レベルの引継ぎ"));
}

void AccessibilityTest::controls_have_roles_and_names() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QAccessibleInterface* found = interface_of(control_in(*form, window, control));
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Name), name);
    // A graphic also gives an image interface whose description is the name and whose size is the
    // widget's size.
    if (role == QAccessible::Graphic) {
        QAccessibleImageInterface* image = found->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageDescription(), name);
        QCOMPARE(image->imageSize(), qobject_cast<QWidget*>(found->object())->size());
    }
}

void AccessibilityTest::buttons_tell_captions_and_hints_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    const auto row = [](const char* window, const char* control, const QString& name,
                        const QString& hint, bool enabled) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << name << hint
            << enabled;
    };
    // The enabled column gives each button's state right after the start: only the next button,
    // the two resets, ABOUT and the back buttons can be pressed.
    row("Form1", "kougeki_b", QStringLiteral("攻撃"),
        QStringLiteral("攻撃力はlvupで少し上がり、たまにｸﾘﾃｨｶﾙがあります"), false);
    row("Form1", "magic_b", QStringLiteral("まほう (lv:1)"),
        QStringLiteral("魔法は思い出を思い出すとｸﾘﾃｨｶﾙが与えられます"), false);
    row("Form1", "kiritu_b", QStringLiteral("起立 (lv:1)"),
        QStringLiteral("姿勢がよくなると特殊能力がたまに発動する"), false);
    row("Form1", "next_b", QStringLiteral("すすむ"), QString(), true);
    row("Form1", "Button1", QStringLiteral("ｌｖの初期化"), kLevelHint, true);
    row("Form1", "Button2", QStringLiteral("初期"), kLevelHint, true);
    row("Form1", "hatena_b", QStringLiteral("？？？？"), QString(), false);
    row("Form1", "Button4", QStringLiteral("ＡＢＯＵＴ"), QString(), true);
    row("Form2", "Button1", QStringLiteral("戻る"), QString(), true);
    row("Form3", "Button1", QStringLiteral("戻る"), QString(), true);
}

void AccessibilityTest::buttons_tell_captions_and_hints() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->game().status_tick();  // the levels join the captions
    QAccessibleInterface* found = interface_of(control_in(*form, window, control));
    QCOMPARE(found->role(), QAccessible::Button);
    QCOMPARE(found->text(QAccessible::Name), name);
    // A button with no hint has an empty description.
    QCOMPARE(found->text(QAccessible::Description), hint);
    // Enabled is compared as the absence of the disabled state.
    QCOMPARE(!found->state().disabled, enabled);
}

// The gauge holds the progress clamped to 0 through the maximum, and its text is the held value in
// whole per cent, rounded down.
void AccessibilityTest::gauge_tells_its_value_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("value");  // what the gauge holds
    QTest::addColumn<QString>("shown");
    QTest::newRow("half") << 100 << 50 << 50 << QStringLiteral("50%");
    // 1 of 3 is 33.3 %, shown as 33%.
    QTest::newRow("a third rounds down") << 3 << 1 << 1 << QStringLiteral("33%");
    QTest::newRow("below zero is empty") << 100 << -5 << 0 << QStringLiteral("0%");
    // 150 is held as 101, the maximum, shown as 100%.
    QTest::newRow("over the maximum is full") << 101 << 150 << 101 << QStringLiteral("100%");
}

void AccessibilityTest::gauge_tells_its_value() {
    QFETCH(int, maximum);
    QFETCH(int, progress);
    QFETCH(int, value);
    QFETCH(QString, shown);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    form->set_max(maximum);
    form->set_progress(progress);
    QAccessibleInterface* gauge = interface_of(form->findChild<Gauge*>("state_l2"));
    QAccessibleValueInterface* values = gauge->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), 0);
    QCOMPARE(values->maximumValue().toInt(), maximum);
    QCOMPARE(gauge->text(QAccessible::Value), shown);
    values->setCurrentValue(0);  // only the game moves it
    // Setting the value through accessibility leaves it as the game set it.
    QCOMPARE(values->currentValue().toInt(), value);
}

// Through the name entry and the stand-up to the principal's battle and one attack.
void AccessibilityTest::battle_is_read_as_shown() {
    ProgramFolder folder;
    const auto form = shown_form(folder, 20240301);
    auto* next = form->findChild<QPushButton*>("next_b");
    // The first press of next brings up the name box, where the name is committed.
    QTest::mouseClick(next, Qt::LeftButton);
    commit_text(form->findChild<NameEntry*>("edit_l"), QStringLiteral("高梨美空"));
    QAccessibleInterface* name_box = interface_of(form->findChild<NameEntry*>("edit_l"));
    // The name box's accessible value is the committed text.
    QCOMPARE(name_box->text(QAccessible::Value), QStringLiteral("高梨美空"));
    for (int press = 0; press < 4; ++press) QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("kiritu_b"), Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(form->findChild<QPushButton*>("kougeki_b"), Qt::LeftButton);
    // status_tick brings the attack's result into the labels and the gauge before they are read.
    form->game().status_tick();

    auto* moji_l = form->findChild<CaptionLabel*>("moji_l");
    QAccessibleInterface* message = interface_of(moji_l);
    QCOMPARE(message->role(), QAccessible::StaticText);
    // The message's accessible name is the label's text, character for character.
    QCOMPARE(message->text(QAccessible::Name), moji_l->text());
    // Half-width katakana and all, as the game wrote it.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+のダﾒｰジを与えた!\n"))
                 .match(message->text(QAccessible::Name))
                 .hasMatch(),
             qPrintable(message->text(QAccessible::Name)));

    // The points and the enemy's HP, one line each, as the status label shows them.
    const QString status =
        interface_of(form->findChild<CaptionLabel*>("state_l"))->text(QAccessible::Name);
    // Three lines: the points, then the enemy's HP and its maximum; the groups capture the points,
    // the HP and the maximum.
    const QRegularExpressionMatch lines =
        QRegularExpression(QStringLiteral("^卒業ポイント\n(\\d+)\n敵のHP (\\d+)/(\\d+)$"))
            .match(status);
    QVERIFY2(lines.hasMatch(), qPrintable(status));
    QAccessibleValueInterface* gauge =
        interface_of(form->findChild<Gauge*>("state_l2"))->valueInterface();
    // The gauge holds the same number of points as the status label shows.
    QCOMPARE(gauge->currentValue().toInt(), lines.captured(1).toInt());
    QCOMPARE(gauge->maximumValue().toInt(), 101);  // the level's limit: level 1 + 100
    QVERIFY(lines.captured(2).toInt() < lines.captured(3).toInt());  // the attack hit
}

// A screen reader walks the tree from the window: every control of it is reached.
void AccessibilityTest::window_leads_to_every_control() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QStringList reached;
    // A std::function so that the lambda can call itself; each child must name this node's object
    // as its parent.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QCOMPARE(child->parent()->object(), node->object());
            // Each control is taken by its object name.
            reached << child->object()->objectName();
            walk(child);
        }
    };
    walk(interface_of(form.get()));
    // Both lists are sorted, so the order of the tree does not matter, but each control must be
    // reached exactly once and nothing else, from the other windows or elsewhere, may be reached.
    reached.sort();
    QStringList controls = {"cg",       "cg2",      "cg3",     "moji_l",    "state_l",
                            "state_l2", "kiritu_b", "magic_b", "kougeki_b", "next_b",
                            "edit_l",   "Button1",  "Button2", "hatena_b",  "Button4"};
    controls.sort();
    QCOMPARE(reached, controls);
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::AccessibilityTest)
#include "accessibility_test.moc"
