// The status tick: its steps in order, the limit, defeat, death, the certificate; and the snow
// tick.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/core/harness.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

using testing::GameFixture;
using testing::Harness;
using Steps = std::vector<std::string>;

// Gives each control the name that the recorded steps use, so the expected lists below read as
// control names; a value outside the listed cases falls through to "?", which then fails the
// comparison.
const char* name_of(Control control) {
    switch (control) {
        case Control::moji_l: return "moji_l";
        case Control::state_l: return "state_l";
        case Control::state_l2: return "state_l2";
        case Control::next_b: return "next_b";
        case Control::kiritu_b: return "kiritu_b";
        case Control::kougeki_b: return "kougeki_b";
        case Control::magic_b: return "magic_b";
        case Control::hatena_b: return "hatena_b";
        case Control::edit_l: return "edit_l";
        case Control::cg: return "cg";
        case Control::cg2: return "cg2";
        case Control::cg3: return "cg3";
    }
    return "?";
}

// Writes down what a tick does to the controls, as "control value", instead of keeping it; boxes
// and sounds stay the recording display's events.
class StepDisplay : public testing::RecordingDisplay {
  public:
    // Every override below replaces the recording display's own handling without calling it, so
    // this display keeps no control state; the tick tests read only steps and events() from it.
    StepDisplay() : RecordingDisplay({}, [](const sjis&) { return false; }) {}

    // The caption is turned into UTF-8 so that expectations can be written as ordinary literals,
    // such as "state_l 卒業ポイント\r1" for a point of 1 outside a battle.
    void set_caption(Control control, const sjis& text) override {
        steps.push_back(std::string(name_of(control)) + " " + to_utf8(text));
    }
    void set_enabled(Control control, bool enabled) override {
        steps.push_back(std::string(name_of(control)) + (enabled ? " on" : " off"));
    }
    void set_visible(Control control, bool visible) override {
        steps.push_back(std::string(name_of(control)) + (visible ? " shown" : " hidden"));
    }
    // The gauge's value and maximum are both logged under the name state_l2, which is how they
    // appear in every case's steps.
    void set_progress(int32_t progress) override {
        steps.push_back("state_l2 progress " + std::to_string(progress));
    }
    void set_max(int32_t maximum) override {
        steps.push_back("state_l2 max " + std::to_string(maximum));
    }

    // One entry per display call, in the order the tick made the calls.
    Steps steps;
};

// Compared with the UTF-8 form of moji_l's caption, both here and in the death test further down.
const char* kDefeat = "敵を倒した！";
const char* kDeath = "死にました。やり直しだよ、もう死なないでね！";

// What a tick does after the status when the enemy has no points left, and when the player has
// none.
const Steps kDefeatSteps = {"kiritu_b off", "kougeki_b off", "magic_b off", "next_b on",
                            std::string("moji_l ") + kDefeat};
// Death writes its message before turning the buttons, whereas defeat writes its message last;
// both leave only next_b on.
const Steps kDeathSteps = {std::string("moji_l ") + kDeath, "kiritu_b off", "kougeki_b off",
                           "magic_b off", "next_b on"};

// Concatenates the lists in the order given; for example, {{a, b}, {c}} gives {a, b, c}. This lets
// a case append the defeat or death steps to its status steps.
Steps joined(std::initializer_list<Steps> parts) {
    Steps out;
    for (const Steps& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// One tick case: the state written in before the tick, the saved clear count, and what must hold
// afterwards. Members a case leaves out take their defaults, so "after" checks them against those
// defaults too.
struct TickCase {
    const char* name;
    RunState before;
    int32_t clear = 0;  // of the saved record
    RunState after;     // point, teki_hp, teki_max and scene are compared
    Steps steps;        // the display operations, in order
};

// Lets gtest print a failing case by its name instead of by the bytes of the whole struct.
void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class Tick : public ::testing::TestWithParam<TickCase> {};

// The state is written in through GameFixture, so nothing runs before this single status_tick.
// Only point, teki_hp, teki_max and scene are checked afterwards.
TEST_P(Tick, RunsEveryStepInOrder) {
    const TickCase& c = GetParam();
    StepDisplay display;
    Game game(display, {});
    GameFixture::state(game) = c.before;
    GameFixture::saved(game).clear = c.clear;
    game.status_tick();

    EXPECT_EQ(display.steps, c.steps);
    // None of these cases may show a box or play a sound; any such event would be recorded here
    // instead of in steps.
    EXPECT_TRUE(display.events().empty());  // no box, no sound
    const RunState& s = game.state();
    EXPECT_EQ(s.point, c.after.point);
    EXPECT_EQ(s.teki_hp, c.after.teki_hp);
    EXPECT_EQ(s.teki_max, c.after.teki_max);
    EXPECT_EQ(s.scene, c.after.scene);
}

// The expected maximums fit 100 + lv (lv 1 gives 101, lv 4 gives 104, lv 255 gives 355), and the
// point is cut to that maximum: 400 at lv 255 becomes 355. The stand caption fits lv / 3 + 1, so
// lv 4 gives 2 and lv 255 gives 86. An enemy hp of 0 or less brings defeat even in scene 0,
// leaving teki_hp 1 and teki_max 0. A point of 0 or less brings death and scene 99. The name
// lambda makes each case's name its test name, so gtest requires those names to be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tick,
    ::testing::Values(
        TickCase{.name = "quiet",
                 .before = {.point = 1, .teki_hp = 1, .scene = 6, .lv = 1},
                 .after = {.point = 1, .teki_hp = 1, .scene = 6},
                 .steps = {"state_l2 progress 1", "state_l2 max 101", "state_l 卒業ポイント\r1",
                           "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"}},
        // The gauge takes the points before they are cut to the limit, and before its new maximum.
        TickCase{.name = "limit",
                 .before = {.point = 102, .teki_hp = 1, .scene = 6, .lv = 1},
                 .after = {.point = 101, .teki_hp = 1, .scene = 6},
                 .steps = {"state_l2 progress 102", "state_l2 max 101", "state_l 卒業ポイント\r101",
                           "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"}},
        TickCase{.name = "limit_at_255",
                 .before = {.point = 400, .teki_hp = 1, .scene = 6, .lv = 255},
                 .after = {.point = 355, .teki_hp = 1, .scene = 6},
                 .steps = {"state_l2 progress 400", "state_l2 max 355", "state_l 卒業ポイント\r355",
                           "magic_b まほう (lv:255)", "kiritu_b 起立 (lv:86)"}},
        TickCase{.name = "battle_line",
                 .before = {.point = 40, .teki_hp = 12, .teki_max = 41, .scene = 7, .lv = 1},
                 .after = {.point = 40, .teki_hp = 12, .teki_max = 41, .scene = 7},
                 .steps = {"state_l2 progress 40", "state_l2 max 101",
                           "state_l 卒業ポイント\r40\r敵のHP 12/41", "magic_b まほう (lv:1)",
                           "kiritu_b 起立 (lv:1)"}},
        TickCase{.name = "defeat",
                 .before = {.point = 40, .teki_hp = 0, .teki_max = 60, .scene = 13, .lv = 1},
                 .after = {.point = 40, .teki_hp = 1, .teki_max = 0, .scene = 13},
                 .steps = joined({{"state_l2 progress 40", "state_l2 max 101",
                                   "state_l 卒業ポイント\r40\r敵のHP 0/60", "magic_b まほう (lv:1)",
                                   "kiritu_b 起立 (lv:1)"},
                                  kDefeatSteps})},
        TickCase{
            .name = "defeat_without_battle",
            .before = {.point = 1, .teki_hp = 0, .scene = 0, .lv = 1},
            .after = {.point = 1, .teki_hp = 1, .scene = 0},
            .steps = joined({{"state_l2 progress 1", "state_l2 max 101", "state_l 卒業ポイント\r1",
                              "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"},
                             kDefeatSteps})},
        TickCase{.name = "death",
                 .before = {.point = -5, .teki_hp = 30, .teki_max = 41, .scene = 7, .lv = 1},
                 .after = {.point = -5, .teki_hp = 30, .teki_max = 0, .scene = 99},
                 .steps = joined({{"state_l2 progress -5", "state_l2 max 101",
                                   "state_l 卒業ポイント\r-5\r敵のHP 30/41",
                                   "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"},
                                  kDeathSteps})},
        // The death's message comes last and stays.
        TickCase{.name = "defeat_and_death",
                 .before = {.point = 0, .teki_hp = -3, .teki_max = 70, .scene = 31, .lv = 4},
                 .after = {.point = 0, .teki_hp = 1, .teki_max = 0, .scene = 99},
                 .steps = joined({{"state_l2 progress 0", "state_l2 max 104",
                                   "state_l 卒業ポイント\r0\r敵のHP -3/70", "magic_b まほう (lv:4)",
                                   "kiritu_b 起立 (lv:2)"},
                                  kDefeatSteps,
                                  kDeathSteps})},
        // Only a clear count of exactly 100 opens the certificate, after everything else.
        TickCase{.name = "clear_100",
                 .before = {.point = 1, .teki_hp = 1, .lv = 1},
                 .clear = 100,
                 .after = {.point = 1, .teki_hp = 1},
                 .steps = {"state_l2 progress 1", "state_l2 max 101", "state_l 卒業ポイント\r1",
                           "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)", "hatena_b on"}},
        TickCase{
            .name = "defeat_and_death_at_clear_100",
            .before = {.point = 0, .teki_hp = 0, .lv = 1},
            .clear = 100,
            .after = {.point = 0, .teki_hp = 1, .scene = 99},
            .steps = joined({{"state_l2 progress 0", "state_l2 max 101", "state_l 卒業ポイント\r0",
                              "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"},
                             kDefeatSteps,
                             kDeathSteps,
                             {"hatena_b on"}})},
        TickCase{.name = "clear_99",
                 .before = {.point = 1, .teki_hp = 1, .lv = 1},
                 .clear = 99,
                 .after = {.point = 1, .teki_hp = 1},
                 .steps = {"state_l2 progress 1", "state_l2 max 101", "state_l 卒業ポイント\r1",
                           "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"}},
        TickCase{.name = "clear_101",
                 .before = {.point = 1, .teki_hp = 1, .lv = 1},
                 .clear = 101,
                 .after = {.point = 1, .teki_hp = 1},
                 .steps = {"state_l2 progress 1", "state_l2 max 101", "state_l 卒業ポイント\r1",
                           "magic_b まほう (lv:1)", "kiritu_b 起立 (lv:1)"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Runs on the Harness display, which keeps each control's caption, unlike StepDisplay. The cases
// follow the same lv / 3 + 1 rule: lv 0 and 2 give 1, and lv 3 gives 2.
TEST(Tick, LevelCaptions) {
    const struct {
        uint8_t lv;
        const char* magic;
        const char* stand;
    } cases[] = {
        {0, "まほう (lv:0)", "起立 (lv:1)"},
        {2, "まほう (lv:2)", "起立 (lv:1)"},
        {3, "まほう (lv:3)", "起立 (lv:2)"},
        {255, "まほう (lv:255)", "起立 (lv:86)"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.start();
        h.state().lv = c.lv;
        h.game.status_tick();
        EXPECT_EQ(to_utf8(h.display.controls().magic_b.caption), c.magic);
        EXPECT_EQ(to_utf8(h.display.controls().kiritu_b.caption), c.stand);
    }
}

// The first tick sets the maximum to 101. The second sends progress 102 while the maximum is still
// 101, then raises the maximum to 102. Only the third tick shows 102.
TEST(Tick, GaugeTakesTheProgressBeforeTheNewMaximum) {
    Harness h;
    h.start();
    h.state().lv = 1;
    h.state().point = 101;
    h.game.status_tick();
    h.state().lv = 2;
    h.state().point = 102;
    h.game.status_tick();
    EXPECT_EQ(h.display.controls().progress, 101);  // clamped by the old maximum for one tick
    EXPECT_EQ(h.display.controls().maximum, 102);
    h.game.status_tick();
    EXPECT_EQ(h.display.controls().progress, 102);
}

// The first tick finds 0 points and moves to scene 99. The scene and the message are then
// overwritten, with the point still 0, to show that the next tick repeats the whole death.
TEST(Tick, DeathRepeatsEveryTickUntilTheRestart) {
    Harness h;
    h.start();
    h.state().point = 0;
    h.game.status_tick();
    h.state().scene = 12;
    // Written straight to the display, so that the expectation below can only pass if the tick
    // writes the message again.
    h.display.set_caption(Control::moji_l, "x"_sjis);
    h.game.status_tick();
    EXPECT_EQ(h.state().scene, 99);
    EXPECT_EQ(to_utf8(h.display.controls().moji_l), kDeath);
}

// With yuki_on false, a tick leaves the frame at 0 and leaves cg3 hidden. With it true, each tick
// advances the frame 1, 2, 0, 1 and draws it.
TEST(SnowTick, FramesRunOneTwoZeroAndNeverReset) {
    Harness h;
    h.start();
    h.game.snow_tick();
    EXPECT_EQ(h.state().yuki_koma, 0);  // off: nothing at all
    EXPECT_FALSE(h.display.controls().cg3_visible);

    h.state().yuki_on = true;
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        h.game.snow_tick();
        frames.push_back(h.state().yuki_koma);
    }
    EXPECT_EQ(frames, (std::vector{1, 2, 0, 1}));
    EXPECT_EQ(h.display.snow_frames(), frames);  // each tick draws the frame it has reached
    EXPECT_TRUE(h.display.controls().cg3_visible);

    // A tick while off keeps the frame at 1 and draws nothing; turning snow back on continues from
    // that frame.
    h.state().yuki_on = false;
    h.game.snow_tick();
    EXPECT_EQ(h.state().yuki_koma, 1);
    h.state().yuki_on = true;
    h.game.snow_tick();
    EXPECT_EQ(h.state().yuki_koma, 2);  // goes on from the last frame shown
    EXPECT_EQ(h.display.snow_frames(), (std::vector{1, 2, 0, 1, 2}));  // none while off
}

}  // namespace
}  // namespace sotsugyo
