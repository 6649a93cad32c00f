// The status tick: its steps in order, the limit, defeat, death, the certificate; and the snow
// tick.
#include <gtest/gtest.h>

#include "harness.h"

namespace sotsugyo {
namespace {

using testing::Harness;

struct TickCase {
    const char* name;
    RunState before;
    int32_t clear;
    RunState after;
    const char* status;
    const char* message;  // nullptr: the message label is not touched
    int32_t progress, maximum;
    bool commands_closed;
    bool hatena;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.name;
}

class Tick : public ::testing::TestWithParam<TickCase> {};

TEST_P(Tick, RunsEveryStepInOrder) {
    const TickCase& c = GetParam();
    Harness h;
    h.start();
    h.state() = c.before;
    h.saved().clear = c.clear;
    h.display.set_caption(Control::moji_l, "before");
    h.display.set_enabled(Control::next_b, false);
    h.display.set_enabled(Control::kiritu_b, true);
    h.game.status_tick();

    const RunState& s = h.state();
    EXPECT_EQ(s.point, c.after.point);
    EXPECT_EQ(s.teki_hp, c.after.teki_hp);
    EXPECT_EQ(s.teki_max, c.after.teki_max);
    EXPECT_EQ(s.scene, c.after.scene);
    const Controls& ctl = h.display.controls();
    EXPECT_EQ(to_utf8(ctl.state_l), c.status);
    EXPECT_EQ(to_utf8(ctl.moji_l), c.message ? c.message : "before");
    EXPECT_EQ(ctl.progress, c.progress);
    EXPECT_EQ(ctl.maximum, c.maximum);
    EXPECT_EQ(ctl.next_b.enabled, c.commands_closed);
    EXPECT_EQ(ctl.kiritu_b.enabled, !c.commands_closed);
    EXPECT_EQ(ctl.hatena_b_enabled, c.hatena);
}

const char* kDefeat = "敵を倒した！";
const char* kDeath = "死にました。やり直しだよ、もう死なないでね！";

INSTANTIATE_TEST_SUITE_P(
    Cases, Tick,
    ::testing::Values(TickCase{"quiet",
                               {.point = 1, .teki_hp = 1, .scene = 6, .lv = 1},
                               0,
                               {.point = 1, .teki_hp = 1, .scene = 6},
                               "卒業ポイント\r1",
                               nullptr,
                               1,
                               101,
                               false,
                               false},
                      // The gauge takes the progress while its maximum is still the old 100.
                      TickCase{"limit",
                               {.point = 102, .teki_hp = 1, .scene = 6, .lv = 1},
                               0,
                               {.point = 101, .teki_hp = 1, .scene = 6},
                               "卒業ポイント\r101",
                               nullptr,
                               100,
                               101,
                               false,
                               false},
                      TickCase{"limit_at_255",
                               {.point = 400, .teki_hp = 1, .scene = 6, .lv = 255},
                               0,
                               {.point = 355, .teki_hp = 1, .scene = 6},
                               "卒業ポイント\r355",
                               nullptr,
                               100,
                               355,
                               false,
                               false},
                      TickCase{"battle_line",
                               {.point = 40, .teki_hp = 12, .teki_max = 41, .scene = 7, .lv = 1},
                               0,
                               {.point = 40, .teki_hp = 12, .teki_max = 41, .scene = 7},
                               "卒業ポイント\r40\r敵のHP 12/41",
                               nullptr,
                               40,
                               101,
                               false,
                               false},
                      TickCase{"defeat",
                               {.point = 40, .teki_hp = 0, .teki_max = 60, .scene = 13, .lv = 1},
                               0,
                               {.point = 40, .teki_hp = 1, .teki_max = 0, .scene = 13},
                               "卒業ポイント\r40\r敵のHP 0/60",
                               kDefeat,
                               40,
                               101,
                               true,
                               false},
                      TickCase{"defeat_without_battle",
                               {.point = 1, .teki_hp = 0, .scene = 0, .lv = 1},
                               0,
                               {.point = 1, .teki_hp = 1, .scene = 0},
                               "卒業ポイント\r1",
                               kDefeat,
                               1,
                               101,
                               true,
                               false},
                      TickCase{"death",
                               {.point = -5, .teki_hp = 30, .teki_max = 41, .scene = 7, .lv = 1},
                               0,
                               {.point = -5, .teki_hp = 30, .teki_max = 0, .scene = 99},
                               "卒業ポイント\r-5\r敵のHP 30/41",
                               kDeath,
                               0,
                               101,
                               true,
                               false},
                      TickCase{"defeat_and_death",
                               {.point = 0, .teki_hp = -3, .teki_max = 70, .scene = 31, .lv = 4},
                               0,
                               {.point = 0, .teki_hp = 1, .teki_max = 0, .scene = 99},
                               "卒業ポイント\r0\r敵のHP -3/70",
                               kDeath,
                               0,
                               104,
                               true,
                               false},
                      TickCase{"clear_100",
                               {.point = 1, .teki_hp = 1, .lv = 1},
                               100,
                               {.point = 1, .teki_hp = 1},
                               "卒業ポイント\r1",
                               nullptr,
                               1,
                               101,
                               false,
                               true},
                      TickCase{"clear_99",
                               {.point = 1, .teki_hp = 1, .lv = 1},
                               99,
                               {.point = 1, .teki_hp = 1},
                               "卒業ポイント\r1",
                               nullptr,
                               1,
                               101,
                               false,
                               false},
                      TickCase{"clear_101",
                               {.point = 1, .teki_hp = 1, .lv = 1},
                               101,
                               {.point = 1, .teki_hp = 1},
                               "卒業ポイント\r1",
                               nullptr,
                               1,
                               101,
                               false,
                               false}),
    [](const auto& test) { return std::string(test.param.name); });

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

TEST(Tick, DeathRepeatsEveryTickUntilTheRestart) {
    Harness h;
    h.start();
    h.state().point = 0;
    h.game.status_tick();
    h.state().scene = 12;
    h.display.set_caption(Control::moji_l, "x");
    h.game.status_tick();
    EXPECT_EQ(h.state().scene, 99);
    EXPECT_EQ(to_utf8(h.display.controls().moji_l), kDeath);
}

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
    EXPECT_TRUE(h.display.controls().cg3_visible);

    h.state().yuki_on = false;
    h.game.snow_tick();
    EXPECT_EQ(h.state().yuki_koma, 1);
    h.state().yuki_on = true;
    h.game.snow_tick();
    EXPECT_EQ(h.state().yuki_koma, 2);  // goes on from the last frame shown
}

}  // namespace
}  // namespace sotsugyo
