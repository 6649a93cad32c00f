// The certificate's controls as its definition builds them, and the name line that grows to the
// left.
#include "ui/form2.h"

#include <QFontMetrics>

#include "ui/compiled_pictures.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/secondary_window.h"

namespace sotsugyo::ui {
namespace {

constexpr int kNameLineRight = 397;  // the right edge of the text block below
constexpr int kNameLineTop = 60;
constexpr int kNameLinePixels = 29;
// The name line as first built: the title's text at the width the layout gives it.
const QString kFirstNameLine = QStringLiteral("卒業証書");
constexpr int kFirstNameLineWidth = 121;

}  // namespace

TForm2::TForm2(QWidget* owner) : QWidget(owner) {
    make_secondary_window(*this, "Form2", QStringLiteral("????"), {426, 301},
                          QColor(128, 128, 255));
    const QColor white = Qt::white;
    const QColor black = Qt::black;
    // Back to front: the sheet first, the button last.
    Label5 = make_label(this, "Label5", {28, 8, 372, 281}, {}, white, black, mincho_font(35, true));
    Label3 = make_label(this, "Label3", {28, 20, 145, 35}, QStringLiteral("卒業証書"), white, black,
                        mincho_font(35, true));
    n_l = make_label(this, "n_l", {}, {}, white, black, mincho_font(kNameLinePixels, true));
    n_l->set_alignment(Qt::AlignRight);
    place_name_line(kFirstNameLine, kFirstNameLineWidth);
    Label1 = make_label(this, "Label1", {28, 100, 369, 109},
                        QStringLiteral("　貴方は、文武の鍛練に励み、多くを学び頑張りました。"
                                       "ここに、本校の卒業を認めるものとする。"),
                        white, black, mincho_font(27, true));
    Label2 = make_label(this, "Label2", {28, 220, 369, 21}, QStringLiteral("平成１１年３月２４日"),
                        white, black, mincho_font(21, true));
    Label4 = make_label(this, "Label4", {28, 244, 309, 21}, QStringLiteral("校長　黒田源三"), white,
                        black, mincho_font(21, true));
    Label4->set_alignment(Qt::AlignRight);
    Image1 = new PictureSlot(PictureSlot::Keying::opaque, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("校長の印"));
    Image1->setGeometry(336, 232, 61, 53);
    Image1->set_image(compiled_bitmap(QStringLiteral(":/pictures/seal.bmp")));
    Button1 = make_return_button(this, {4, 264, 109, 33});
}

void TForm2::open_at(QPoint frame_top_left, const sjis& name_line) {
    if (is_put_away(*this)) set_name_line(shown_text(name_line));
    bring_up_at(*this, frame_top_left);
}

void TForm2::set_name_line(const QString& text) {
    // Whatever the face, the first text keeps the width of the layout and longer ones add their
    // extra advance to it.
    const QFontMetrics metrics(n_l->font());
    const int margin = kFirstNameLineWidth - metrics.horizontalAdvance(kFirstNameLine);
    place_name_line(text, metrics.horizontalAdvance(text) + margin);
}

void TForm2::place_name_line(const QString& text, int width) {
    n_l->setGeometry(kNameLineRight - width, kNameLineTop, width, kNameLinePixels);
    n_l->setText(text);
}

}  // namespace sotsugyo::ui
