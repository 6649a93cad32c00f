// The window from the start to the first stand-up scene and through 起立, which control a click
// reaches, and its tab order.
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "tests/ui/support.h"
#include "ui/qt_text.h"

namespace sotsugyo::ui::test {

// Notes the first control a real mouse press reaches, as Qt routes it through the window's
// children, and holds the click back so that no handler runs.
class ClickCatcher : public QObject {
  public:
    QString reached_by_click(QWindow* window, QPoint point) {
        reached_.clear();
        qApp->installEventFilter(this);
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        qApp->removeEventFilter(this);
        return reached_;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;  // the window hands the click to its widgets
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (reached_.isEmpty()) reached_ = watched->objectName();
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: return true;
            default: return false;
        }
    }

  private:
    QString reached_;
};

class ClickThroughTest : public QObject {
    Q_OBJECT
  private slots:
    void clicks_reach_the_control_on_top();
    void start_shows_the_first_scene();
    void icon_is_32_pixels_in_16_colours();
    void names_lead_to_the_first_stand_up_and_kiritu_ends_it();
    void tab_reaches_the_hidden_full_reset();
};

// Where controls overlap, the one made later lies on top; a hidden one lets the click through.
void ClickThroughTest::clicks_reach_the_control_on_top() {
    const struct {
        QPoint point;
        const char* at_start;   // the overlay, the snow and the name box hidden
        const char* all_shown;  // every control shown
    } cases[] = {
        // The overlay lies over the background, the snow over both.
        {{200, 150}, "cg", "cg2"},
        {{300, 0}, "cg", "cg3"},  // the snow's corners
        {{399, 199}, "cg", "cg3"},
        {{299, 100}, "cg", "cg2"},  // beside and below the snow
        {{350, 200}, "cg", "cg2"},
        {{399, 299}, "cg", "cg2"},  // the pictures' last pixel
        // The buttons, top to bottom, and the window between them and around them.
        {{401, 10}, "Form1", "Form1"},
        {{467, 14}, "Button1", "Button1"},
        {{467, 30}, "Form1", "Form1"},
        {{467, 46}, "hatena_b", "hatena_b"},
        {{467, 78}, "Button4", "Button4"},
        {{467, 120}, "kougeki_b", "kougeki_b"},
        {{467, 172}, "magic_b", "magic_b"},
        {{467, 224}, "kiritu_b", "kiritu_b"},
        {{467, 276}, "next_b", "next_b"},
        {{531, 14}, "Form1", "Form1"},
        {{100, 302}, "Form1", "Form1"},
        // The name box lies over the message's last line, the gauge over the status.
        {{100, 310}, "moji_l", "moji_l"},
        {{100, 373}, "moji_l", "moji_l"},
        {{100, 390}, "moji_l", "edit_l"},
        {{348, 408}, "moji_l", "edit_l"},
        {{350, 350}, "Form1", "Form1"},
        {{360, 310}, "state_l", "state_l"},
        {{460, 338}, "state_l2", "state_l2"},
        {{391, 338}, "state_l", "state_l"},
        {{530, 338}, "state_l", "state_l"},
        {{460, 400}, "state_l", "state_l"},
    };
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QCOMPARE(form->size(), QSize(533, 409));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // The full reset lies outside the window: no click reaches it.
    QVERIFY(!form->rect().intersects(form->findChild<QWidget*>("Button2")->geometry()));

    ClickCatcher catcher;
    const auto check = [&](QPoint point, const char* expected) {
        const QString reached = catcher.reached_by_click(form->windowHandle(), point);
        QVERIFY2(reached == QLatin1String(expected),
                 qPrintable(QStringLiteral("a click at (%1, %2) reached %3, not %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(reached, QLatin1String(expected))));
    };
    for (const auto& c : cases) check(c.point, c.at_start);
    for (const char* name : {"cg2", "cg3", "edit_l"}) form->findChild<QWidget*>(name)->show();
    for (const auto& c : cases) check(c.point, c.all_shown);

    // Were a button or the name box ever moved over a picture, label or gauge, it would lie above
    // it: they are made after all of those.
    bool above_the_rest = false;
    for (const QObject* child : form->children()) {
        const bool takes_input =
            qobject_cast<const QPushButton*>(child) || qobject_cast<const NameEntry*>(child);
        if (takes_input) above_the_rest = true;
        if (child->isWidgetType() && !takes_input)
            QVERIFY2(!above_the_rest, qPrintable(child->objectName()));
    }
}

void ClickThroughTest::start_shows_the_first_scene() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QCOMPARE(form->windowTitle(), QStringLiteral("ぽるてぃか             byﾓﾙﾃｨｰﾅ"));
    QCOMPARE(form->findChild<CaptionLabel*>("moji_l")->text(), QStringLiteral("ゲームスタート"));
    const auto* next = form->findChild<QPushButton*>("next_b");
    QCOMPARE(next->text(), QStringLiteral("すすむ"));
    QVERIFY(!next->icon().isNull());
    QVERIFY(next->isEnabled());
    for (const char* name : {"kiritu_b", "magic_b", "kougeki_b", "hatena_b"})
        QVERIFY2(!form->findChild<QPushButton*>(name)->isEnabled(), name);
    for (const char* name : {"Button1", "Button4"})
        QVERIFY2(form->findChild<QPushButton*>(name)->isEnabled(), name);
    for (const char* name : {"edit_l", "cg2", "cg3"})
        QVERIFY2(form->findChild<QWidget*>(name)->isHidden(), name);
    QVERIFY(!form->findChild<PictureSlot*>("cg")->image().isNull());
    QCOMPARE(form->game().saved().play_count, 1);
}

void ClickThroughTest::icon_is_32_pixels_in_16_colours() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QTRY_VERIFY(!form->windowIcon().isNull());  // set once the first frame is on the screen
    const QImage icon = form->windowIcon().pixmap(32, 32).toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) colours.insert(icon.pixel(x, y));
    QVERIFY(colours.size() > 2);
    QVERIFY(colours.size() <= 16);
}

void ClickThroughTest::names_lead_to_the_first_stand_up_and_kiritu_ends_it() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    auto* next = form->findChild<QPushButton*>("next_b");
    auto* edit = form->findChild<NameEntry*>("edit_l");
    const auto* message = form->findChild<CaptionLabel*>("moji_l");

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("まず貴方の本名を入力してね"));
    QVERIFY(edit->isVisible());
    QCOMPARE(QApplication::focusWidget(), edit);
    commit_text(edit, QStringLiteral("山田"));
    QTest::keyClick(edit, Qt::Key_Return);  // Enter advances as the proceed button does
    QCOMPARE(message->text(), QStringLiteral("次に好きな女性の名前を入力してね"));
    QVERIFY(edit->text().isEmpty());
    commit_text(edit, QStringLiteral("花子"));
    QTest::mouseClick(next, Qt::LeftButton);
    type_keys(edit, QStringLiteral("Taro"));
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(edit->isHidden());
    QTest::mouseClick(next, Qt::LeftButton);

    QCOMPARE(int{form->game().state().scene}, 5);
    QCOMPARE(message->text(), QStringLiteral("只今より第1回卒業式を始めます。一堂起立！"));
    QVERIFY(!next->isEnabled());
    auto* kiritu = form->findChild<QPushButton*>("kiritu_b");
    for (const char* name : {"kiritu_b", "magic_b", "kougeki_b"})
        QVERIFY2(form->findChild<QPushButton*>(name)->isEnabled(), name);
    QCOMPARE(from_sjis(form->game().state().my_name), QStringLiteral("山田"));
    QCOMPARE(from_sjis(form->game().state().girl_name), QStringLiteral("花子"));
    QCOMPARE(from_sjis(form->game().state().boy_name), QStringLiteral("Taro"));

    const int32_t points = form->game().state().point;
    QTest::mouseClick(kiritu, Qt::LeftButton);
    QCOMPARE(message->text(), QStringLiteral("5ポイント獲得！"));
    QCOMPARE(form->game().state().point, points + 5);
    QVERIFY(next->isEnabled());
    QVERIFY(!kiritu->isEnabled());
    QVERIFY(form->findChild<QWidget*>("cg2")->isHidden());
}

void ClickThroughTest::tab_reaches_the_hidden_full_reset() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QApplication::setActiveWindow(form.get());
    auto* level_reset = form->findChild<QPushButton*>("Button1");
    level_reset->setFocus();
    QTest::keyClick(level_reset, Qt::Key_Tab);
    auto* full_reset = form->findChild<QPushButton*>("Button2");
    QCOMPARE(QApplication::focusWidget(), full_reset);
    QCOMPARE(form->game().saved().play_count, 1);
    QTest::keyClick(full_reset, Qt::Key_Space);
    QCOMPARE(form->game().saved().play_count, 0);  // the full reset ran
    QTest::keyClick(full_reset, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->findChild<QPushButton*>("Button4"));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::ClickThroughTest)
#include "click_through_test.moc"
