// The main window: its controls, the display operations bound to them, and its events routed to the
// game.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include "core/display.h"
#include "core/game.h"
#include "ui/caption_label.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/gauge.h"
#include "ui/name_entry.h"
#include "ui/pending_sound.h"
#include "ui/picture_effects.h"
#include "ui/picture_slot.h"

namespace sotsugyo::ui {

class TForm1 : public QWidget, public Display {
    Q_OBJECT
  public:
    // The client area, in layout pixels.
    static constexpr QSize kClientSize{533, 409};

    // Builds the controls, starts both timers and runs the game's start (start) with `seed`.
    // `hold_frame` keeps each animation frame on screen; the player's window sleeps. The pictures
    // and sounds come from the program folder of `folders`, and the progress goes to its save
    // folder.
    TForm1(GameFolders folders, uint32_t seed,
           PictureEffects::Pause hold_frame = PictureEffects::sleep);

    Game& game() { return game_; }
    // The open sound output: what the game asked of the sound until now plays through it.
    void attach_sound(std::unique_ptr<SoundBackend> sound) { sound_.attach(std::move(sound)); }

    void set_caption(Control control, const sjis& text) override;
    void set_enabled(Control control, bool enabled) override;
    void set_visible(Control control, bool visible) override;
    void set_left(Control control, int x) override;
    void clear_edit_text() override;
    sjis edit_text() override;
    void focus_edit() override;
    void load_picture(Control control, const std::filesystem::path& file) override;
    void set_progress(int32_t progress) override;
    void set_max(int32_t maximum) override;
    void show_message(const sjis& text) override;
    bool ask_yes_no(const sjis& text) override;
    void open_click() override;
    void play_click() override;
    void play_music(const std::string& file_name) override;
    void kiritu_anime() override;
    void kougeki_anime() override;
    void magic_anime() override;
    void dipura_anime() override;
    void draw_snow(uint8_t frame) override;

  protected:
    // Closing asks, saves, and is abandoned when the save fails.
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_controls(PictureEffects::Pause hold_frame);
    void build_windows();
    // Opens a secondary window at the main window's outer left, 24 pixels below its outer top.
    void open_certificate();
    void open_about();
    QPoint secondary_window_place() const;
    void route_events();
    // The sound output is released after a while of silence: an open one wakes the machine for
    // every buffer.
    void rest_the_sound_when_silent();
    // The music's synthesizer is loaded ahead, off the window's thread, so that the music starts
    // without a wait.
    void prepare_the_music_after_the_start();
    void start(uint32_t seed);
    void center_on_screen();
    QPushButton* button(Control control) const;
    QWidget* shown_or_hidden(Control control) const;

    // Before a control is disabled or hidden: a focus it holds goes to the window itself.
    void let_go_of_focus(QWidget* control);
    // After an event: a focus left on the window goes to the control the player needs next.
    void settle_focus();
    QWidget* next_control() const;

    // A handler of a click or key: a failure shows the error box at once.
    template <typename Handler>
    void on_event(Handler&& handler);
    // A timer handler: the error box waits for the timer's own call to return, so ticking goes on.
    template <typename Handler>
    void on_tick(Handler&& handler);

    PictureSlot* cg = nullptr;
    PictureSlot* cg2 = nullptr;
    CaptionLabel* moji_l = nullptr;
    CaptionLabel* state_l = nullptr;
    Gauge* state_l2 = nullptr;
    PictureSlot* cg3 = nullptr;
    QPushButton* kiritu_b = nullptr;
    QPushButton* magic_b = nullptr;
    QPushButton* kougeki_b = nullptr;
    QPushButton* next_b = nullptr;
    NameEntry* edit_l = nullptr;
    QPushButton* level_reset_b = nullptr;
    QPushButton* full_reset_b = nullptr;
    QPushButton* hatena_b = nullptr;
    QPushButton* about_b = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* sound_rest_ = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    std::optional<PictureEffects> effects_;  // made with the slots it draws into

    // Each caption as last set: the status tick sets the same ones every 50 ms, and converting
    // them from code page 932 again was most of an idle window's work.
    std::map<Control, sjis> captions_;

    std::filesystem::path folder_;
    PendingSound sound_;  // opened by the program's start once the window is on the screen
    Game game_;
};

}  // namespace sotsugyo::ui
