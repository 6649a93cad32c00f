// Pasting with Ctrl+V goes through the same rule as typing: nothing that would break my.dat or pass
// 12 bytes gets into the name box.
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "support.h"

namespace sotsugyo::ui::test {

class NameBoxRoutesTest : public QObject {
    Q_OBJECT
  private slots:
    void ctrl_v_pastes_what_fits();
};

void NameBoxRoutesTest::ctrl_v_pastes_what_fits() {
    ProgramFolder folder;
    const auto form = shown_form(folder);
    QTest::mouseClick(form->findChild<QPushButton*>("next_b"), Qt::LeftButton);
    auto* edit = form->findChild<NameEntry*>("edit_l");
    QGuiApplication::clipboard()->setText(QStringLiteral("山田\r\x1A太郎abcdefgh"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("山田太郎abcd"));
}

}  // namespace sotsugyo::ui::test

QTEST_MAIN(sotsugyo::ui::test::NameBoxRoutesTest)
#include "name_box_routes_test.moc"
