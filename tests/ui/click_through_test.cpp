// The window from the start to the first stand-up scene and through 起立, its layout and its tab
// order.
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "qt_text.h"
#include "support.h"

namespace sotsugyo::ui::test {

class ClickThroughTest : public QObject {
    Q_OBJECT
  private slots:
    void layout_follows_the_window_definition_data();
    void layout_follows_the_window_definition();
    void start_shows_the_first_scene();
    void icon_is_32_pixels_in_16_colours();
    void names_lead_to_the_first_stand_up_and_kiritu_ends_it();
    void tab_reaches_the_hidden_full_reset();
};

void ClickThroughTest::layout_follows_the_window_definition_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    const std::pair<const char*, QRect> table[] = {
        {"cg", {0, 0, 400, 300}},          {"cg2", {0, 0, 400, 300}},
        {"moji_l", {0, 304, 349, 105}},    {"state_l", {352, 304, 181, 105}},
        {"state_l2", {392, 328, 137, 21}}, {"cg3", {300, 0, 100, 200}},
        {"kiritu_b", {404, 200, 126, 49}}, {"magic_b", {404, 148, 126, 49}},
        {"kougeki_b", {404, 96, 126, 49}}, {"next_b", {404, 252, 126, 49}},
        {"edit_l", {0, 374, 349, 37}},     {"Button1", {404, 0, 126, 29}},
        {"Button2", {536, 0, 63, 29}},     {"hatena_b", {404, 32, 126, 29}},
        {"Button4", {404, 64, 126, 29}},
    };
    for (const auto& [name, box] : table) QTest::newRow(name) << QString::fromLatin1(name) << box;
}

void ClickThroughTest::layout_follows_the_window_definition() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QCOMPARE(form->size(), QSize(533, 409));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), box);
    // Pictures, labels and the gauge stack in creation order; every button lies above them.
    const QObjectList& order = form->children();
    const auto position = [&](const char* n) {
        return order.indexOf(form->findChild<QWidget*>(n));
    };
    QVERIFY(position("cg") < position("cg2"));
    QVERIFY(position("state_l") < position("state_l2"));
    QVERIFY(position("state_l2") < position("cg3"));
    QVERIFY(position("cg3") < position("kiritu_b"));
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
