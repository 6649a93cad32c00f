// The main window's controls as its definition builds them: places, sizes, looks, hints and tab
// order.
#include "ui/form1.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "core/window_start.h"
#include "ui/after_first_frame.h"
#include "ui/fonts.h"
#include "ui/program_icon.h"
#include "ui/qt_text.h"
#include "ui/star_icon.h"

namespace sotsugyo::ui {
namespace {

// `spoken_name` is what assistive technology calls it.
PictureSlot* make_slot(QWidget* parent, const char* name, QRect box, PictureSlot::Keying keying,
                       const QString& spoken_name) {
    auto* slot = new PictureSlot(keying, parent);
    slot->setObjectName(QString::fromLatin1(name));
    slot->setAccessibleName(spoken_name);
    slot->setGeometry(box);
    return slot;
}

QPushButton* make_button(QWidget* parent, const char* name, QRect box, const ButtonView& start) {
    auto* b = new QPushButton(from_sjis(start.caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(box);
    b->setFont(gothic_font(16, true));
    b->setEnabled(start.enabled);
    b->setAutoDefault(true);  // Enter presses the button that has the focus, as Space does
    return b;
}

QTimer* make_timer(QObject* parent, const char* name, int milliseconds) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(milliseconds);
    return timer;
}

}  // namespace

TForm1::TForm1(GameFolders folders, uint32_t seed, PictureEffects::Pause hold_frame)
    : folder_(folders.program), game_(*this, std::move(folders)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(from_sjis(window_start().window_caption));
    // Its files are read through Qt's image plugins, which the window need not wait for.
    after_first_frame(*this, [this] { setWindowIcon(program_icon()); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientSize);
    build_windows();  // separate windows: first, so that they stand apart from the stacked controls
    build_controls(std::move(hold_frame));
    route_events();
    rest_the_sound_when_silent();
    prepare_the_music_after_the_start();
    Timer1->start();
    Timer2->start();
    start(seed);
    center_on_screen();
}

// Created back to front: a later picture, label or gauge lies above an
// earlier one, and every button and the name box lie above them all.
void TForm1::build_controls(PictureEffects::Pause hold_frame) {
    using Keying = PictureSlot::Keying;
    const WindowStart& start = window_start();
    cg = make_slot(this, "cg", {0, 0, 400, 300}, Keying::opaque, QStringLiteral("背景の絵"));
    cg2 = make_slot(this, "cg2", {0, 0, 400, 300}, Keying::bottom_left_key,
                    QStringLiteral("前景の絵"));
    moji_l = make_label(this, "moji_l", {0, 304, 349, 105}, from_sjis(start.moji_l), Qt::white,
                        Qt::black, mincho_font(35, true));
    state_l = make_label(this, "state_l", {352, 304, 181, 105}, from_sjis(start.state_l),
                         QColor(0, 0, 128), Qt::white, mincho_font(24, true));
    state_l2 = new Gauge(this);
    state_l2->setObjectName(QStringLiteral("state_l2"));
    state_l2->setAccessibleName(QStringLiteral("卒業ポイント"));
    state_l2->setGeometry(392, 328, 137, 21);
    state_l2->set_max(start.maximum);
    state_l2->set_progress(start.progress);
    cg3 = make_slot(this, "cg3", {300, 0, 100, 200}, Keying::opaque, QStringLiteral("雪の絵"));
    cg3->setVisible(start.cg3_visible);
    cg2->setVisible(start.cg2_visible);
    effects_.emplace(*cg, *cg2, *cg3, std::move(hold_frame));

    kiritu_b = make_button(this, "kiritu_b", {404, 200, 126, 49}, start.kiritu_b);
    magic_b = make_button(this, "magic_b", {404, 148, 126, 49}, start.magic_b);
    kougeki_b = make_button(this, "kougeki_b", {404, 96, 126, 49}, start.kougeki_b);
    next_b = make_button(this, "next_b", {404, 252, 126, 49}, start.next_b);
    next_b->setIcon(star_icon());
    next_b->setIconSize({16, 16});
    edit_l = new NameEntry(this);
    edit_l->setObjectName(QStringLiteral("edit_l"));
    edit_l->setAccessibleName(QStringLiteral("名前"));
    edit_l->setGeometry(0, 374, 349, 37);
    edit_l->setFont(mincho_font(29, true));
    edit_l->setVisible(start.edit_l_visible);
    level_reset_b = make_button(this, "Button1", {404, 0, 126, 29}, start.level_reset_b);
    // Outside the client area: never seen, only reached with Tab.
    full_reset_b = make_button(this, "Button2", {536, 0, 63, 29}, start.full_reset_b);
    hatena_b = make_button(this, "hatena_b", {404, 32, 126, 29}, start.hatena_b);
    about_b = make_button(this, "Button4", {404, 64, 126, 29}, start.about_b);

    Timer1 = make_timer(this, "Timer1", 50);
    Timer2 = make_timer(this, "Timer2", 300);

    kiritu_b->setToolTip(QStringLiteral("姿勢がよくなると特殊能力がたまに発動する"));
    magic_b->setToolTip(QStringLiteral("魔法は思い出を思い出すとｸﾘﾃｨｶﾙが与えられます"));
    kougeki_b->setToolTip(QStringLiteral("攻撃力はlvupで少し上がり、たまにｸﾘﾃｨｶﾙがあります"));
    const QString level_hint =
        QStringLiteral("レベルは死んでも溜まり続けますが、これを押すと1に戻ります");
    level_reset_b->setToolTip(level_hint);
    full_reset_b->setToolTip(level_hint);

    QWidget* const order[] = {kiritu_b,      magic_b,      kougeki_b, next_b, edit_l,
                              level_reset_b, full_reset_b, hatena_b,  about_b};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::rest_the_sound_when_silent() {
    constexpr int kSilenceBeforeRest = 2000;  // ms: long enough for a click or the music's tail
    sound_rest_ = new QTimer(this);
    sound_rest_->setSingleShot(true);
    sound_rest_->setInterval(kSilenceBeforeRest);
    connect(sound_rest_, &QTimer::timeout, this, [this] {
        if (!sound_.release_when_silent()) sound_rest_->start();
    });
    sound_rest_->start();
}

void TForm1::prepare_the_music_after_the_start() {
    constexpr int kAfterTheStart = 1000;  // ms: not while the first frame is being made
    QTimer::singleShot(kAfterTheStart, this, [this] { sound_.prepare_music(); });
}

void TForm1::center_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace sotsugyo::ui
