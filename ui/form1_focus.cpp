// Keyboard focus never drifts onto a control the player did not choose. Qt hands the focus of a
// control that is disabled or hidden to the next one in the tab order, which is ｌｖの初期化 whose
// question defaults to はい: two more key presses and the level is gone. So the focus is parked
// on the window first, and once the event is handled it goes where the player is heading next.
#include "core/scenes.h"
#include "ui/form1.h"

namespace sotsugyo::ui {

void TForm1::let_go_of_focus(QWidget* control) {
    QWidget* focused = focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
}

void TForm1::settle_focus() {
    QWidget* focused = focusWidget();
    if (focused && focused != this) return;
    if (QWidget* next = next_control()) next->setFocus(Qt::OtherFocusReason);
}

// What the scene asks for: the name, すすむ, or the command it expects (起立 when everybody is
// told to rise, where 攻撃 would only get the player scolded).
QWidget* TForm1::next_control() const {
    if (!edit_l->isHidden()) return edit_l;
    if (next_b->isEnabled()) return next_b;
    if (kind_of(game_.state().scene) == SceneKind::stand_up && kiritu_b->isEnabled())
        return kiritu_b;
    if (kougeki_b->isEnabled()) return kougeki_b;
    return nullptr;
}

}  // namespace sotsugyo::ui
