// The certificate and About windows of the main window: built hidden with it, opened beside it.
#include "ui/form1.h"

namespace sotsugyo::ui {

void TForm1::build_windows() {
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
}

QPoint TForm1::secondary_window_place() const {
    return pos() + QPoint(0, 24);
}

void TForm1::open_certificate() {
    Form2->open_at(secondary_window_place(), game_.certificate_name_line());
    play_click();
}

void TForm1::open_about() {
    Form3->open_at(secondary_window_place());
    play_click();
}

}  // namespace sotsugyo::ui
