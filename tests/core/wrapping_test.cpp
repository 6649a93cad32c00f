// The 32-bit counters wrap at their ends, as the stored numbers do, instead of overflowing.
#include <gtest/gtest.h>

#include <climits>

#include "core/wrapping.h"
#include "tests/core/harness.h"

namespace sotsugyo {
namespace {

using testing::Harness;

// Each sum is taken modulo 2^32 and read back as a signed value. For example, INT32_MIN +
// INT32_MIN is -2^32, which wraps to 0, and INT32_MAX + INT32_MAX is 2^32 - 2, which wraps to -2.
TEST(WrappingAdd, WrapsAtBothEnds) {
    const struct {
        int32_t a, b, sum;
    } cases[] = {
        {5, -7, -2},
        {INT32_MAX, 1, INT32_MIN},
        {INT32_MIN, -1, INT32_MAX},
        {INT32_MIN, INT32_MIN, 0},
        {INT32_MAX, INT32_MAX, -2},
    };
    // The operands are streamed after the check so that a failure names the pair that went wrong.
    for (const auto& c : cases) EXPECT_EQ(wrapping_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// What the row does after the start: nothing, a command, すすむ, or a whole ceremony.
enum class Action { none, attack, magic, stand, next, ceremony };
// Picks the one counter a limit case checks: play_count and kaisu come from the saved record,
// point and teki_hp from the running state.
enum class Field { play_count, kaisu, point, teki_hp };

// One wrapping case. scene, lv, point and teki_hp are written in only when the action is a single
// command. The seed fixes the draws that decide the command's outcome.
struct LimitCase {
    const char* name;
    int32_t stored_play_count = 0;
    int32_t stored_kaisu = 1;
    uint32_t seed = 0;
    Action action = Action::none;
    uint8_t scene = 7;
    uint8_t lv = 0;
    int32_t point = 0;
    int32_t teki_hp = 0;
    Field field;
    int32_t expected;
};

// Prints the case's sentence when it fails. The instantiation uses gtest's default numbered names,
// so these sentences may contain spaces.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

// The closing return 0 is reached only for a value outside the four listed fields.
int32_t field_of(const Game& game, Field field) {
    switch (field) {
        case Field::play_count: return game.saved().play_count;
        case Field::kaisu: return game.saved().kaisu;
        case Field::point: return game.state().point;
        case Field::teki_hp: return game.state().teki_hp;
    }
    return 0;
}

class Limits : public ::testing::TestWithParam<LimitCase> {};

// Worked wrap: 1 taken from INT32_MIN gives INT32_MIN - 1, which wraps to INT32_MAX. 17 taken at
// lv 17 gives INT32_MAX - 16, and 5 earned at INT32_MAX gives INT32_MIN + 4.
TEST_P(Limits, CountersWrapAtTheirEnds) {
    const LimitCase& c = GetParam();
    // The saved record is given as CRLF lines: the play count on the second line and kaisu on the
    // fifth, with the other lines fixed.
    Harness h("head\r\n" + std::to_string(c.stored_play_count) + "\r\n1\r\n0\r\n" +
              std::to_string(c.stored_kaisu) + "\r\n\r\n\r\n\r\n");
    // start itself counts a play, so with a stored INT32_MAX the "start" case must see INT32_MIN
    // without any further action.
    h.start(c.seed);
    Game& game = h.game;
    // The ceremony case walks the game to scene 53, and kaisu, stored as INT32_MAX, must wrap to
    // INT32_MIN on the way there.
    if (c.action == Action::ceremony) {
        h.state().point = 100000;  // enough to come through every battle
        testing::walk_to(h, 53);
    } else if (c.action != Action::none) {
        h.state().scene = c.scene;
        h.state().lv = c.lv;
        h.state().point = c.point;
        h.state().teki_hp = c.teki_hp;
        h.state().teki_max = 1;
    }
    switch (c.action) {
        case Action::attack: game.attack(); break;
        case Action::magic: game.cast_magic(); break;
        case Action::stand: game.stand_up(); break;
        case Action::next: game.proceed(); break;
        case Action::none:
        case Action::ceremony: break;
    }
    // The check is made straight after the action; no status tick runs, so neither the point limit
    // nor defeat or death can change the value first.
    EXPECT_EQ(field_of(game, c.field), c.expected);
}

// The draws of each seed and level are those of the battle table of the commands' tests.
INSTANTIATE_TEST_SUITE_P(
    Counters, Limits,
    ::testing::Values(
        LimitCase{.name = "the start after the highest count",
                  .stored_play_count = INT32_MAX,
                  .field = Field::play_count,
                  .expected = INT32_MIN},
        LimitCase{.name = "the ceremony after the highest count",
                  .stored_kaisu = INT32_MAX,
                  .action = Action::ceremony,
                  .field = Field::kaisu,
                  .expected = INT32_MIN},
        LimitCase{.name = "an attack's counter-attack at the lowest points",
                  .action = Action::attack,
                  .point = INT32_MIN,
                  .field = Field::point,
                  .expected = INT32_MAX},  // 1 taken
        LimitCase{.name = "an attack's damage near the lowest enemy hp",
                  .action = Action::attack,
                  .teki_hp = INT32_MIN + 2,
                  .field = Field::teki_hp,
                  .expected = INT32_MAX},  // 3 dealt
        LimitCase{.name = "a spell's damage at the lowest enemy hp",
                  .action = Action::magic,
                  .teki_hp = INT32_MIN,
                  .field = Field::teki_hp,
                  .expected = INT32_MAX - 1},  // 2 dealt
        LimitCase{.name = "a failed spell's counter-attack at the lowest points",
                  .seed = 16,
                  .action = Action::magic,
                  .lv = 1,
                  .point = INT32_MIN,
                  .field = Field::point,
                  .expected = INT32_MAX},  // 1 taken
        LimitCase{.name = "a memory spell at the lowest enemy hp",
                  .seed = 22,
                  .action = Action::magic,
                  .lv = 2,
                  .teki_hp = INT32_MIN,
                  .field = Field::teki_hp,
                  .expected = INT32_MAX - 8},  // 9 dealt
        LimitCase{.name = "standing for nothing at the lowest points",
                  .action = Action::stand,
                  .lv = 17,
                  .point = INT32_MIN,
                  .field = Field::point,
                  .expected = INT32_MAX - 16},  // 17 taken
        LimitCase{.name = "standing to recover at the highest points",
                  .seed = 6,
                  .action = Action::stand,
                  .lv = 17,
                  .point = INT32_MAX,
                  .field = Field::point,
                  .expected = INT32_MIN + 6},  // 7 recovered
        LimitCase{.name = "a drain whose counter-attack first passes the lowest points",
                  .seed = 1,
                  .action = Action::stand,
                  .lv = 255,
                  .point = INT32_MIN,
                  .field = Field::point,
                  .expected = INT32_MIN + 2},  // 255 taken, 257 drained
        LimitCase{.name = "a drain at the lowest enemy hp",
                  .seed = 1,
                  .action = Action::stand,
                  .lv = 255,
                  .teki_hp = INT32_MIN,
                  .field = Field::teki_hp,
                  .expected = INT32_MAX - 256},  // 257 drained
        LimitCase{.name = "standing up when told at the highest points",
                  .action = Action::stand,
                  .scene = 11,
                  .point = INT32_MAX,
                  .field = Field::point,
                  .expected = INT32_MIN + 4},  // 5 earned
        LimitCase{.name = "a scolding at the lowest points",
                  .action = Action::attack,
                  .scene = 11,
                  .point = INT32_MIN,
                  .field = Field::point,
                  .expected = INT32_MAX},  // 1 taken
        LimitCase{.name = "the points of a won battle at the highest points",
                  .action = Action::next,
                  .point = INT32_MAX,
                  .field = Field::point,
                  .expected = INT32_MIN + 24}));  // 25 earned: the first draw of 10 is 0

}  // namespace
}  // namespace sotsugyo
