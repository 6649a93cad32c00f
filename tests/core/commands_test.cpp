// The battle commands: exact outcomes by seed and level, scolding, and the other scenes.
#include <gtest/gtest.h>

#include "tests/core/harness.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

using testing::Harness;
using Kind = testing::Event::Kind;

// The three battle commands; press and anime_of turn each one into the game's method and the name
// of the animation it must start.
enum class Command { attack, magic, stand };

void press(Game& game, Command command) {
    switch (command) {
        case Command::attack: game.attack(); break;
        case Command::magic: game.cast_magic(); break;
        case Command::stand: game.stand_up(); break;
    }
}

// The trailing return is reached only by a value outside the three enumerators.
const char* anime_of(Command command) {
    switch (command) {
        case Command::attack: return "kougeki";
        case Command::magic: return "magic";
        case Command::stand: return "kiritu";
    }
    return "";
}

// Only the three commands enabled, as a stand-up or battle scene ends.
void open_commands(Harness& h) {
    h.display.set_enabled(Control::next_b, false);
    h.display.set_enabled(Control::kiritu_b, true);
    h.display.set_enabled(Control::kougeki_b, true);
    h.display.set_enabled(Control::magic_b, true);
}

// A game at the start of a battle scene, with its generator at `seed`.
Harness& in_battle(Harness& h, uint32_t seed, int lv) {
    // start reseeds the generator and resets the run, and the fields below then overwrite that
    // state, so one Harness can be reused for many battles.
    h.start(seed);
    open_commands(h);
    h.state().scene = 7;
    h.state().lv = static_cast<uint8_t>(lv);
    // Point and enemy HP of 1000 let every case state its outcome as a change: a counter-attack of
    // 256 leaves point at 744, still above zero.
    h.state().point = 1000;
    h.state().teki_hp = h.state().teki_max = 1000;
    // Forgets the events of the setup, so only those of the coming press are compared.
    h.display.clear_events();
    return h;
}

struct BattleCase {
    Command command;
    int lv;
    uint32_t seed;
    const char* message;
    int point_change;
    int teki_hp_change;
};

// GoogleTest calls this to name a case in its output, for example "kougeki at lv 17, seed 29".
void PrintTo(const BattleCase& c, std::ostream* os) {
    *os << anime_of(c.command) << " at lv " << c.lv << ", seed " << c.seed;
}

// Parameterised over BattleCase; the rows come from INSTANTIATE_TEST_SUITE_P below.
class Battle : public ::testing::TestWithParam<BattleCase> {};

TEST_P(Battle, OutcomeFollowsTheDraws) {
    const BattleCase& c = GetParam();
    Harness h;
    in_battle(h, c.seed, c.lv);
    press(h.game, c.command);
    // moji_l holds Shift JIS text; to_utf8 lets the expected message be written as a plain string.
    EXPECT_EQ(to_utf8(h.display.controls().moji_l), c.message);
    EXPECT_EQ(h.state().point, 1000 + c.point_change);
    EXPECT_EQ(h.state().teki_hp, 1000 + c.teki_hp_change);
    // Exactly one click and then one animation, with no other event such as a change of scene.
    ASSERT_EQ(testing::kinds(h.display.events()), (std::vector{Kind::click, Kind::anime}));
    EXPECT_EQ(h.display.events()[1].text, anime_of(c.command));
    const Controls& b = h.display.controls();
    EXPECT_FALSE(b.next_b.enabled);  // no command ends a battle by itself
}

// Each outcome of each command at levels 0, 1, 2, 17 and 255, the first seed
// that reaches it; the numbers never wrap at 255.
INSTANTIATE_TEST_SUITE_P(
    Levels, Battle,
    ::testing::Values(
        BattleCase{Command::attack, 0, 0u, "3のダﾒｰジを与えた!\r1の反撃を受けた!", -1,
                   -3},  // normal
        BattleCase{Command::attack, 0, 29u, "ｸﾘﾃｨｶﾙ!10のダﾒｰジを与えた!\r0の反撃を受けた!", 0,
                   -10},  // critical
        BattleCase{Command::attack, 1, 0u, "3のダﾒｰジを与えた!\r2の反撃を受けた!", -2,
                   -3},  // normal
        BattleCase{Command::attack, 1, 29u, "ｸﾘﾃｨｶﾙ!11のダﾒｰジを与えた!\r1の反撃を受けた!", -1,
                   -11},  // critical
        BattleCase{Command::attack, 2, 0u, "4のダﾒｰジを与えた!\r3の反撃を受けた!", -3,
                   -4},  // normal
        BattleCase{Command::attack, 2, 29u, "ｸﾘﾃｨｶﾙ!12のダﾒｰジを与えた!\r2の反撃を受けた!", -2,
                   -12},  // critical
        BattleCase{Command::attack, 17, 0u, "11のダﾒｰジを与えた!\r18の反撃を受けた!", -18,
                   -11},  // normal
        BattleCase{Command::attack, 17, 29u, "ｸﾘﾃｨｶﾙ!27のダﾒｰジを与えた!\r17の反撃を受けた!", -17,
                   -27},  // critical
        BattleCase{Command::attack, 255, 0u, "130のダﾒｰジを与えた!\r256の反撃を受けた!", -256,
                   -130},  // normal
        BattleCase{Command::attack, 255, 29u, "ｸﾘﾃｨｶﾙ!265のダﾒｰジを与えた!\r255の反撃を受けた!",
                   -255, -265},  // critical
        BattleCase{Command::magic, 0, 0u, "通常魔法で2のダﾒｰジを与えた!\r1の反撃を受けた!", -1,
                   -2},  // normal
        BattleCase{Command::magic, 0, 16u, "魔法の詠唱に失敗した!\r0の反撃を受けた！", 0,
                   0},  // failure
        BattleCase{Command::magic, 1, 0u, "通常魔法で2のダﾒｰジを与えた!\r2の反撃を受けた!", -2,
                   -2},  // normal
        BattleCase{Command::magic, 1, 16u, "魔法の詠唱に失敗した!\r1の反撃を受けた！", -1,
                   0},  // failure
        BattleCase{Command::magic, 2, 0u, "通常魔法で3のダﾒｰジを与えた!\r3の反撃を受けた!", -3,
                   -3},  // normal
        BattleCase{Command::magic, 2, 11u, "魔法の詠唱に失敗した!\r2の反撃を受けた！", -2,
                   0},  // failure
        BattleCase{Command::magic, 2, 22u, "【入学】の思い出魔法を唱えた!9のダﾒｰジを与えた!", 0,
                   -9},  // memory
        BattleCase{Command::magic, 17, 0u, "通常魔法で10のダﾒｰジを与えた!\r18の反撃を受けた!", -18,
                   -10},  // normal
        BattleCase{Command::magic, 17, 11u, "魔法の詠唱に失敗した!\r17の反撃を受けた！", -17,
                   0},  // failure
        BattleCase{Command::magic, 17, 22u, "【あの頃】の思い出魔法を唱えた!24のダﾒｰジを与えた!", 0,
                   -24},  // memory
        BattleCase{Command::magic, 255, 0u, "通常魔法で129のダﾒｰジを与えた!\r256の反撃を受けた!",
                   -256, -129},  // normal
        BattleCase{Command::magic, 255, 11u, "魔法の詠唱に失敗した!\r255の反撃を受けた！", -255,
                   0},  // failure
        BattleCase{Command::magic, 255, 22u, "【あの頃】の思い出魔法を唱えた!262のダﾒｰジを与えた!",
                   0, -262},                                                              // memory
        BattleCase{Command::stand, 0, 0u, "何もおきなかった\r0の反撃を受けた！", 0, 0},   // nothing
        BattleCase{Command::stand, 1, 0u, "何もおきなかった\r1の反撃を受けた！", -1, 0},  // nothing
        BattleCase{Command::stand, 2, 0u, "何もおきなかった\r2の反撃を受けた！", -2, 0},  // nothing
        BattleCase{Command::stand, 17, 0u, "何もおきなかった\r17の反撃を受けた！", -17,
                   0},  // nothing
        BattleCase{Command::stand, 17, 6u, "【起立の姿勢】を使った!\r7回復した！", 7,
                   0},  // recovery
        BattleCase{Command::stand, 17, 11u, "17のダﾒｰジを吸い取った!\r18の反撃を受けた!", -1,
                   -17},  // drain
        BattleCase{Command::stand, 255, 0u, "何もおきなかった\r255の反撃を受けた！", -255,
                   0},  // nothing
        BattleCase{Command::stand, 255, 1u, "257のダﾒｰジを吸い取った!\r255の反撃を受けた!", 2,
                   -257},  // drain
        BattleCase{Command::stand, 255, 96u, "【起立の姿勢】を使った!\r13回復した！", 13,
                   0},  // recovery
        BattleCase{Command::stand, 5, 16u, "【起立の姿勢】を使った!\r10回復した！", 10,
                   0},  // recovery
        // A stand-up draw past 18 (here 21 of 86) drains like the draws from 2 to 18.
        BattleCase{Command::stand, 255, 8u, "257のダﾒｰジを吸い取った!\r256の反撃を受けた!", 1,
                   -257}));

TEST(Battle, DamageAndCounterAttackStayInTheirRanges) {
    Harness h;  // one program folder: each battle starts the run again with its own seed
    // Levels on both sides of the integer halving (16, 17), plus the 255 edge, each over 200
    // seeds.
    for (const int lv : {0, 1, 2, 16, 17, 100, 255}) {
        for (uint32_t seed = 0; seed < 200; ++seed) {
            in_battle(h, seed, lv);
            h.game.attack();
            const int counter = 1000 - h.state().point;
            const int damage = 1000 - h.state().teki_hp;
            // The counter-attack is lv or lv + 1: at lv 255 it is 255 or 256, so it is not held in
            // the level's eight bits.
            EXPECT_TRUE(counter == lv || counter == lv + 1) << lv << " " << seed;
            // Normal damage is 3 + lv / 2 or 4 + lv / 2, and a critical is lv + 10: at lv 17 that
            // gives 11 or 12, or 27; at lv 255 it gives 130 or 131, or 265.
            EXPECT_TRUE(damage == 3 + lv / 2 || damage == 4 + lv / 2 || damage == lv + 10)
                << lv << " " << seed;
        }
    }
}

TEST(StandUpScene, StandingEarnsFiveAndEndsTheScene) {
    // The stand-up scenes checked; each gets a fresh Harness and the same seed 3, so only the
    // scene number varies.
    for (const int scene : {5, 11, 16, 22, 35}) {
        Harness h;
        h.start(3);
        h.state().scene = static_cast<uint8_t>(scene);
        h.state().point = 10;
        open_commands(h);
        h.game.stand_up();
        // 10 + 5: the whole reward is added, with no counter-attack taken off.
        EXPECT_EQ(h.state().point, 15);
        EXPECT_EQ(to_utf8(h.display.controls().moji_l), "5ポイント獲得！");
        const Controls& c = h.display.controls();
        EXPECT_TRUE(c.next_b.enabled);
        // The scene is over, and only next_b stays usable.
        EXPECT_FALSE(c.kiritu_b.enabled || c.kougeki_b.enabled || c.magic_b.enabled);
    }
}

TEST(StandUpScene, AttackAndMagicAreScolded) {
    const struct {
        Command command;
        uint32_t seed;
        const char* message;
        int cost;
    } cases[] = {
        {Command::attack, 0, "先生「こらっ、あばれちゃダメだぞ!!」1のダメージ", 1},
        {Command::attack, 16, "先生「こらっ、あばれちゃダメだぞ!!」2のダメージ", 2},
        {Command::magic, 0, "先生「静かにしなさい！」1のダメージ", 1},
        {Command::magic, 16, "先生「静かにしなさい！」2のダメージ", 2},
    };
    for (const auto& c : cases) {
        Harness h;
        h.start(c.seed);
        h.state().scene = 11;
        h.state().point = 1;
        open_commands(h);
        press(h.game, c.command);
        EXPECT_EQ(to_utf8(h.display.controls().moji_l), c.message);
        EXPECT_EQ(h.state().point, 1 - c.cost);  // may reach 0 or below: the tick sees to it
        // The scolded command stays enabled and next_b stays off, so the scene goes on.
        EXPECT_TRUE(h.display.controls().kougeki_b.enabled);
        EXPECT_FALSE(h.display.controls().next_b.enabled);
    }
}

TEST(OtherScenes, CommandsOnlyClickAnimateAndEmptyTheMessage) {
    for (const Command command : {Command::attack, Command::magic, Command::stand}) {
        Harness h;
        h.start(9);
        // Scene 8 is neither the battle scene 7 nor one of the stand-up scenes above.
        h.state().scene = 8;
        h.state().point = 50;
        // A message is set beforehand, so the test can see the press empty it.
        h.display.set_caption(Control::moji_l, "before"_sjis);
        press(h.game, command);
        EXPECT_EQ(h.display.controls().moji_l, ""_sjis);
        EXPECT_EQ(h.state().point, 50);
        EXPECT_EQ(testing::kinds(h.display.events()), (std::vector{Kind::click, Kind::anime}));
        // No draw was made: the next draw is the generator's first.
        Random probe;
        // A second generator with the same seed gives the draw that the game's own generator
        // should make next if the press drew nothing.
        probe.seed(9);
        // Scene 99 makes proceed restart the run, whose first draw sets point to the draw plus 35;
        // had the press drawn, the game's point would come from a later draw.
        h.state().scene = 99;
        h.game.proceed();  // the restart draws Random(20)
        EXPECT_EQ(h.state().point, probe(20) + 35);
    }
}

}  // namespace
}  // namespace sotsugyo
