// What a listening screen reader hears: a label whose text changes, a gauge whose percentage
// changes, and nothing for a change that shows nothing. Run by with_accessibility_bus.sh.
#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "tests/ui/support.h"

namespace sotsugyo::ui::test {

// One event as the update handler saw it, copied so that nothing needs the event after the handler
// returns.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QVariant value;  // of a value change
};

// Filled by listen; init clears it before each case, and the cases clear it again once the form is
// shown, so building the form counts for nothing.
std::vector<Heard> heard;

// Installed as the update handler, it takes the new value only from value-change events and leaves
// `value` empty for the rest.
void listen(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    heard.push_back({event->type(), event->object(), value});
}

// QTEST_MAIN runs each private slot as a test case and runs init before each one; a slot ending in
// _data supplies the rows of the slot of the same name.
class AccessibilityEventsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init() { heard.clear(); }
    void label_text_is_announced();
    void gauge_percentage_is_announced_data();
    void gauge_percentage_is_announced();
    void caption_of_a_button_is_announced();
};

// Events of `type` about `object` heard since the case began.
std::vector<Heard> heard_about(QObject* object, QAccessible::Event type) {
    std::vector<Heard> about;
    for (const Heard& h : heard)
        if (h.object == object && h.type == type) about.push_back(h);
    return about;
}

void AccessibilityEventsTest::initTestCase() {
    // The platform turns accessibility on once it has reached the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bus reached", 10000);
    QAccessible::installUpdateHandler(listen);
}

void AccessibilityEventsTest::label_text_is_announced() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* moji_l = form->findChild<CaptionLabel*>("moji_l");
    heard.clear();
    form->set_caption(Control::moji_l, sjis::from_bytes("abc"));
    // Exactly one name change, and the accessible name already holds the new text when it is read.
    QCOMPARE(heard_about(moji_l, QAccessible::NameChanged).size(), std::size_t{1});
    QCOMPARE(QAccessible::queryAccessibleInterface(moji_l)->text(QAccessible::Name),
             QStringLiteral("abc"));
    form->set_caption(Control::moji_l, sjis::from_bytes("abc"));  // the same text: nothing to say
    // The count stays at one.
    QCOMPARE(heard_about(moji_l, QAccessible::NameChanged).size(), std::size_t{1});
}

void AccessibilityEventsTest::gauge_percentage_is_announced_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("announced");
    // 60 of 2000 is 3 %, a whole per cent away from the 50 % of 1000, so it is announced.
    QTest::newRow("another whole per cent") << 60 << true;
    QTest::newRow("within the same per cent") << 1005 << false;  // of 2000: still 50 %
    QTest::newRow("the same") << 1000 << false;
}

void AccessibilityEventsTest::gauge_percentage_is_announced() {
    QFETCH(int, progress);
    QFETCH(bool, announced);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* gauge = form->findChild<Gauge*>("state_l2");
    form->set_max(2000);
    form->set_progress(1000);
    heard.clear();
    form->set_progress(progress);
    const std::vector<Heard> changes = heard_about(gauge, QAccessible::ValueChanged);
    // `announced` converts to 1 or 0, the number of value changes expected.
    QCOMPARE(changes.size(), std::size_t{announced});
    // The announced value is the progress itself, not the percentage.
    if (announced) QCOMPARE(changes.front().value.toInt(), progress);
}

void AccessibilityEventsTest::caption_of_a_button_is_announced() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* magic_b = form->findChild<QPushButton*>("magic_b");
    heard.clear();
    form->set_caption(Control::magic_b, sjis::from_bytes("x"));
    // A button must announce at least one name change; the exact count is left open.
    QVERIFY(!heard_about(magic_b, QAccessible::NameChanged).empty());
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::AccessibilityEventsTest)
#include "accessibility_events_test.moc"
