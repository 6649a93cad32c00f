// The About window's controls as its definition builds them: three yellow headings over their
// texts, and the credits in purple.
#include "ui/form3.h"

#include "ui/fonts.h"
#include "ui/secondary_window.h"

namespace sotsugyo::ui {

TForm3::TForm3(QWidget* owner) : QWidget(owner) {
    // The caption, the 468 by 320 client size and the pink background go to the shared setup of
    // secondary windows.
    make_secondary_window(*this, "Form3", QStringLiteral("ＡＢＯＵＴ"), {468, 320},
                          QColor(255, 128, 192));
    // Every label uses this one font; only the colours differ.
    const QFont font = gothic_font(16, true);
    const QColor white = Qt::white;
    const QColor yellow(255, 255, 0);
    const QColor black = Qt::black;
    // Each text sits at x 48, indented under its heading at x 16, and starts where the heading
    // ends: Label2 spans y 8 to 24, and Label1 begins at 24.
    Label1 = make_label(this, "Label1", {48, 24, 369, 33},
                        QStringLiteral("あなたは卒業ポイントを維持しつつ、いくつかの戦闘を乗り越え"
                                       "て、無事卒業するのが目的だよ♪"),
                        white, black, font);
    Label2 = make_label(this, "Label2", {16, 8, 55, 16}, QStringLiteral("もくてき"), yellow, black,
                        font);
    Label3 = make_label(
        this, "Label3", {48, 80, 369, 81},
        QStringLiteral(
            "戦闘の鍵をにぎるのは「魔法」と「起立」なんだ。「魔法」はＬＶＵＰと共に【思い"
            "出】を思い出して強くなるけど、時々詠唱に失敗したり、通常魔法を唱えたりしち"
            "ゃうよ。「起立」はレベルが上がると、回復魔法や、敵のＨＰを吸い取る魔法が使"
            "えたりするんだ。"),
        white, black, font);
    Label4 = make_label(this, "Label4", {16, 64, 91, 16}, QStringLiteral("攻撃のヒント"), yellow,
                        black, font);
    Label5 = make_label(this, "Label5", {48, 184, 369, 49},
                        QStringLiteral("レベルは死んでも引き継がれるから、どんどん強くなってゆくよ"
                                       "♪後、一回クリアすると？？？？が見られるようになるんだ。"),
                        white, black, font);
    Label6 = make_label(this, "Label6", {16, 168, 115, 16}, QStringLiteral("レベルの引継ぎ"),
                        yellow, black, font);
    // The credits span nearly the full width, from x 16 for 441 pixels, and are the only text in
    // purple.
    Label7 = make_label(
        this, "Label7", {16, 244, 441, 65},
        QStringLiteral("このゲーム「sotsugyo」の絵も効果音も音楽も、すべてこのプロジェクト"
                       "が自分たちの手で作ったものです。最後まで無事に卒業してね♪"),
        white, QColor(128, 0, 128), font);
    // Placed at the bottom right, and it ends 3 pixels above the 320-pixel bottom edge.
    Button1 = make_return_button(this, {376, 292, 89, 25});
}

void TForm3::open_at(QPoint frame_top_left) {
    // Unlike the certificate, there is nothing to refresh before showing.
    bring_up_at(*this, frame_top_left);
}

}  // namespace sotsugyo::ui
