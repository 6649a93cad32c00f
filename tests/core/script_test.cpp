// The ceremony script: every scene's message and actions, the name chains and the two loops.
#include <gtest/gtest.h>

#include <map>

#include "core/game_error.h"
#include "tests/core/harness.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

using testing::Harness;
using testing::walk_to;
using Kind = testing::Event::Kind;

// The caption is converted to UTF-8 so it can be compared with the UTF-8 literals below.
std::string utf8_caption(const Harness& h) {
    return to_utf8(h.display.controls().moji_l);
}

// Names given at the name entry of a fresh game.
Harness& named(Harness& h) {
    h.start(42);
    h.game.proceed();
    h.display.type_text("自分");
    h.game.proceed();
    h.display.type_text("彼女");
    h.game.proceed();
    h.display.type_text("彼");
    return h;
}

// One harness walks the scenes in increasing order. Scene 56 is reached from 55 by one proceed,
// because 55 offers the replay. Scenes missing from the map show drawn values and are checked in
// the next test.
TEST(Script, EveryFixedMessage) {
    Harness h;
    named(h);
    h.state().point = 100000;  // nobody dies on this walk
    const std::map<int, std::string> messages = {
        {5, "只今より第1回卒業式を始めます。一堂起立！"},
        {6, "でわ、まず最初に校長先生からのお言葉です"},
        {7, "BATTLE START\r【校長先生】を倒せ！"},
        {9, "魔法lvが上がった！"},
        {10, "【思い出】を1つ手に入れた!魔法で【思い出】が使えるようになった!"},
        {11, "校長先生ありがとうございました。一堂起立！"},
        {12, "それでは次に、来賓の方々からの祝辞を頂きます。"},
        {15, "魔法lvが上がった!\r【思い出】をまた1つ手に入れた!"},
        {20, "魔法lvが上がった!\r【思い出】をまた1つ手に入れた!"},
        {21, "起立lvが上がった!\r【起立の姿勢】がよくなった!"},
        {23, "卒業証書授与！"},
        {24, "名前を呼ばれた人は、返事をして前へ出てきて下さい"},
        {25, "彼、前へ。"},
        {26, ""},
        {27, "彼女、前へ。"},
        {28, ""},
        {29, "自分、前へ。"},
        {30, ""},
        {31, "BATTLE START\r【卒業証書】を受け取るんだ！"},
        {33, "魔法lvが上がった!\r【思い出】をまた1つ手に入れた!"},
        {34, "卒業証書をゲットした！"},
        {35, "一堂起立!"},
        {36, "卒業生、答辞。"},
        {37, ""},
        {38, ""},
        {39, "彼女｢思えば、私たちがこの学校を訪れた３年前｣"},
        {40, "私たちは、多くの不安と期待を胸に抱えていました"},
        {41, "そうして始まった高校生活において、"},
        {42, "私たちはいろいろな事を学びました"},
        {43, "毎朝、眠い目をこすりながら通学し"},
        {44, "先生方との楽しい談話、友達との昼休み、好きな人との恋。"},
        {45, "勉強や部活動は元より、たくさんの人たちとの触れ合いの中で"},
        {46, "優しさや厳しさを知りました。"},
        {47, "先生方々、お父さん、お母さん、私達を支えてくださって"},
        {48, "本当にありがとうございました。"},
        {49, "私達はこれから新しい人生を歩む一歩を踏み出します。"},
        {50, "３年１組、彼女。"},
        {51, "卒業生、退場"},
        {52, "クリア！！"},
        {53, "【過去】を1取得した!"},
        {55, "もう一度しますか？"},
        {56, "只今より第2回卒業式を始めます"},
    };
    for (const auto& [scene, message] : messages) {
        walk_to(h, scene == 56 ? 55 : scene);
        if (scene == 56) h.game.proceed();
        EXPECT_EQ(utf8_caption(h), message) << "scene " << scene;
    }
}

// A second Random seeded like the game replays the same draws in the same order. Every probe call
// must match one draw the game makes, including the one the game discards.
TEST(Script, GuestsAndPointsFollowTheDraws) {
    Harness h;
    named(h);
    Random probe;
    probe.seed(42);
    // The expected point total is one more than the gain shown. For example, if probe(15) gives 4,
    // the caption shows 35 and the point total is 36.
    const int points4 = probe(15) + 30 + 1;
    walk_to(h, 4);
    EXPECT_EQ(utf8_caption(h), std::to_string(points4) + "の卒業ｐを獲得したよ！");
    EXPECT_EQ(h.state().point, 1 + points4);

    walk_to(h, 8);
    const int points8 = probe(10) + 25 + 1;
    EXPECT_EQ(utf8_caption(h), "自分は卒業ポイントを" + std::to_string(points8) + "ゲットした！");

    const char* guests[] = {"教育委員会会長･大滝", "来賓･町長",  "PTA会長･柴崎",  "町議会委員･桐生",
                            "教頭･真鍋",           "ﾋﾞﾝﾀ･ｷﾝｸﾞ",  "猫代表･ﾋﾞｸﾄﾘｰ", "魚代表･フナ",
                            "小鳥代表･ｱﾙﾌﾚﾄﾞ",     "給食のおば", "事務員の人"};
    const auto guest = [&](int i) { return std::string(guests[i]); };
    walk_to(h, 12);
    const std::string first = guest(probe(11));
    walk_to(h, 13);
    // The enemy's maximum is lv plus 50 at this battle: lv is 2 here, so 52.
    EXPECT_EQ(h.state().teki_max, 2 + 50);  // lv rose to 2 at scene 9
    EXPECT_EQ(utf8_caption(h), "BATTLE START\r【" + first + "さん】を倒せ！");
    walk_to(h, 14);
    // This discards the draw the game makes between scenes 14 and 16, so the next guest draw lines
    // up with the game's.
    probe(10);
    walk_to(h, 16);
    EXPECT_EQ(utf8_caption(h), first + "様ありがとうございました。一堂起立！");
    const std::string second = guest(probe(11));
    // The second guest has already been drawn by scene 16 and is held in guest_name before its own
    // scene shows it.
    EXPECT_EQ(to_utf8(h.state().guest_name), second);
    walk_to(h, 17);
    EXPECT_EQ(utf8_caption(h), "つづきまして、" + second + "様からの祝辞を頂きます。");
    walk_to(h, 18);
    // After scene 15 raises lv to 3, this battle's maximum is lv plus 60, so 63.
    EXPECT_EQ(h.state().teki_max, 3 + 60);
    walk_to(h, 22);
    EXPECT_EQ(utf8_caption(h), second + "様ありがとうございました。一堂起立!");
}

// An empty entry falls back to the name from my.dat, and then to the built-in default. A name made
// only of blanks counts as given, not as empty.
TEST(Script, NameChainsFallBackToTheLastRunThenTheDefault) {
    const struct {
        const char* last;   // my.dat's three names, the same for each
        const char* typed;  // typed at each of the three name boxes
        const char* my;
        const char* girl;
        const char* boy;
    } cases[] = {
        {"", "", "高梨美空", "水瀬琴音", "朝倉拓真"},
        {"old", "", "old", "old", "old"},
        {"old", "new", "new", "new", "new"},
        {"", " ", " ", " ", " "},  // blanks are a name
    };
    for (const auto& c : cases) {
        const std::string last = c.last;
        // This is the my.dat text the harness starts from, as CRLF-separated lines. Its last three
        // lines carry the same last-run name for all three boxes.
        Harness h("h\r\n0\r\n1\r\n0\r\n1\r\n" + last + "\r\n" + last + "\r\n" + last + "\r\n");
        h.start();
        const std::string typed = c.typed;
        for (int i = 0; i < 3; ++i) {
            h.game.proceed();
            h.display.type_text(typed);
        }
        h.game.proceed();  // scene 4: the box is hidden but keeps the boy's name
        // The hidden box still holds the last text typed, in Shift JIS.
        EXPECT_EQ(h.display.controls().edit_l_text, *to_sjis(typed));
        h.game.proceed();  // scene 5 takes it
        EXPECT_EQ(to_utf8(h.state().my_name), c.my) << c.last;
        EXPECT_EQ(to_utf8(h.state().girl_name), c.girl);
        EXPECT_EQ(to_utf8(h.state().boy_name), c.boy);
    }
}

// Only key code 13 acts. It produces one click and moves scene 1 to 2. The codes 10, 65, 0 and 269
// raise no event and leave the scene as it was.
TEST(Script, EnterAdvancesLikeTheButtonOtherKeysDoNot) {
    Harness h;
    h.start();
    h.game.proceed();
    h.display.clear_events();
    for (uint16_t key : {uint16_t{10}, uint16_t{65}, uint16_t{0}, uint16_t{269}})
        h.game.name_box_key_down(key);
    EXPECT_TRUE(h.display.events().empty());
    EXPECT_EQ(h.state().scene, 1);
    h.game.name_box_key_down(13);
    EXPECT_EQ(testing::kinds(h.display.events()), std::vector{Kind::click});
    EXPECT_EQ(h.state().scene, 2);
}

TEST(Script, NameBoxAndButtonsAtEachEnd) {
    Harness h;
    h.start();
    h.game.proceed();
    // `c` is a reference to the display's live controls, so each check below sees the state after
    // the latest walk.
    const Controls& c = h.display.controls();
    EXPECT_TRUE(c.edit_l_visible);
    EXPECT_TRUE(c.next_b.enabled);
    walk_to(h, 5);
    EXPECT_FALSE(c.edit_l_visible);
    EXPECT_FALSE(c.next_b.enabled);
    EXPECT_TRUE(c.kiritu_b.enabled && c.kougeki_b.enabled && c.magic_b.enabled);
    EXPECT_EQ(c.cg_picture, "cg/bak.bmp");
    walk_to(h, 7);
    // The first battle's enemy starts with lv plus 40 hit points.
    EXPECT_EQ(h.state().teki_hp, h.state().lv + 40);
    EXPECT_FALSE(c.next_b.enabled);
}

TEST(Script, PicturesCaptionsMusicAndSnowOfTheSecondHalf) {
    Harness h;
    named(h);
    h.state().point = 100000;
    const Controls& c = h.display.controls();
    walk_to(h, 29);
    EXPECT_EQ(to_utf8(c.next_b.caption), "前へ行く");
    // The events are cleared before each step, so only that one scene's events are compared.
    h.display.clear_events();
    walk_to(h, 30);
    EXPECT_EQ(testing::kinds(h.display.events()), (std::vector{Kind::click, Kind::anime}));
    EXPECT_EQ(h.display.events()[1].text, "dipura");
    walk_to(h, 31);
    EXPECT_EQ(h.state().teki_max, 70);
    walk_to(h, 33);
    EXPECT_EQ(to_utf8(c.next_b.caption), "受け取る");
    walk_to(h, 34);
    EXPECT_EQ(c.cg_picture, "cg/syosyo.bmp");
    EXPECT_FALSE(c.cg2_visible);
    walk_to(h, 35);
    EXPECT_EQ(to_utf8(c.next_b.caption), "すすむ");
    EXPECT_EQ(c.cg_picture, "cg/bak.bmp");
    walk_to(h, 38);
    EXPECT_TRUE(c.cg2_visible);
    EXPECT_EQ(c.cg2_left, -51);
    EXPECT_EQ(c.cg2_picture, "cg/touji1.bmp");
    h.display.clear_events();
    walk_to(h, 39);
    EXPECT_EQ(testing::kinds(h.display.events()), (std::vector{Kind::click, Kind::music}));
    EXPECT_EQ(h.display.events()[1].text, "1.mid");
    walk_to(h, 44);
    EXPECT_TRUE(h.state().yuki_on);
    walk_to(h, 48);
    EXPECT_EQ(c.cg2_picture, "cg/touji2.bmp");
    walk_to(h, 51);
    EXPECT_FALSE(c.cg2_visible);
    walk_to(h, 52);
    EXPECT_EQ(h.saved().clear, 100);
    EXPECT_TRUE(c.cg2_visible);
    EXPECT_EQ(c.cg2_picture, "cg/bak3.bmp");
    walk_to(h, 53);
    EXPECT_EQ(h.saved().kaisu, 2);
    const int lv = h.state().lv;
    walk_to(h, 54);
    const std::string index = utf8_caption(h);
    // The number is read just after the fixed prefix, skipping the prefix's length in UTF-8 bytes.
    // Bounds of 6×lv and 6×lv+9 allow for a drawn part on top of the level.
    const int shown = std::stoi(index.substr(std::string("あなたの卒業指数は").size()));
    EXPECT_GE(shown, 6 * lv);
    EXPECT_LE(shown, 6 * lv + 9);
    EXPECT_EQ(index, "あなたの卒業指数は" + std::to_string(shown) + "/100でした。");
}

TEST(Script, ReplayOfferAndReplay) {
    Harness h;
    named(h);
    h.state().point = 100000;
    walk_to(h, 54);
    // One snow tick at scene 54 is needed to make the third picture visible before scene 55 hides
    // it.
    h.game.snow_tick();
    ASSERT_TRUE(h.display.controls().cg3_visible);
    walk_to(h, 55);
    const Controls& c = h.display.controls();
    EXPECT_FALSE(h.state().yuki_on);
    EXPECT_FALSE(c.cg3_visible);  // the snow goes with the end of the ceremony
    EXPECT_FALSE(c.cg2_visible);
    EXPECT_EQ(to_utf8(c.next_b.caption), "再プレイ");
    EXPECT_TRUE(c.next_b.enabled);
    EXPECT_FALSE(c.kiritu_b.enabled || c.kougeki_b.enabled || c.magic_b.enabled);

    const int32_t point = h.state().point;
    // Choosing the replay jumps back to scene 6 and keeps the points earned.
    h.game.proceed();
    EXPECT_EQ(h.state().scene, 6);
    EXPECT_EQ(h.state().point, point);
    EXPECT_EQ(c.cg_picture, "cg/bak.bmp");
    EXPECT_EQ(c.cg2_picture, "cg/bak3.bmp");  // the overlay keeps its last picture and place
    EXPECT_EQ(c.cg2_left, -51);
    EXPECT_EQ(to_utf8(c.next_b.caption), "すすむ");
    h.game.proceed();
    EXPECT_EQ(h.state().scene, 7);
    EXPECT_EQ(utf8_caption(h), "BATTLE START\r【校長先生】を倒せ！");
}

TEST(Script, RestartAfterDeath) {
    Harness h;
    named(h);
    walk_to(h, 31);
    // A negative point total at scene 31 sends the next status tick to scene 99. Proceeding from
    // there restarts the ceremony at scene 6 with a fresh total between 35 and 54.
    h.state().point = -4;
    h.game.status_tick();
    ASSERT_EQ(h.state().scene, 99);
    h.game.proceed();
    EXPECT_EQ(h.state().scene, 6);
    EXPECT_GE(h.state().point, 35);
    EXPECT_LE(h.state().point, 54);
    EXPECT_EQ(utf8_caption(h), "只今より第1回卒業式を始めます");
    EXPECT_EQ(to_utf8(h.display.controls().next_b.caption), "前へ行く");  // until scene 33
    h.game.proceed();
    EXPECT_EQ(h.state().scene, 7);
}

TEST(Script, ScenesWithoutARowCountOn) {
    Harness h;
    h.start();
    // Scenes 254 and 255 have no row in the script. They only clear the caption and enable the
    // button, and proceeding from 255 wraps around to scene 0.
    h.state().scene = 254;
    h.game.proceed();
    EXPECT_EQ(h.state().scene, 255);
    EXPECT_EQ(h.display.controls().moji_l, ""_sjis);
    EXPECT_TRUE(h.display.controls().next_b.enabled);
    h.game.proceed();
    EXPECT_EQ(h.state().scene, 0);
    EXPECT_EQ(utf8_caption(h), "ゲームスタート");
}

TEST(Script, LevelWrapsAt255) {
    Harness h;
    named(h);
    walk_to(h, 8);
    // Scene 9 raises the level, so 255 wraps to 0 rather than saturating.
    h.state().lv = 255;
    h.game.proceed();
    EXPECT_EQ(h.state().lv, 0);
}

TEST(Script, MissingPictureIsReportedOnceTheSceneHasRun) {
    Harness h;
    named(h);
    // The picture that scene 5 loads is removed after naming, and the next proceed runs scene 4.
    std::filesystem::remove(h.folder.path() / "cg" / "bak.bmp");
    h.game.proceed();  // scene 4
    try {
        // Scene 5 must throw a GameError naming the full path of the missing picture. The checks
        // after the catch show that the rest of the scene had already run: the boy's name was
        // stored, the caption and buttons were set, and the earlier picture stayed.
        h.game.proceed();
        ADD_FAILURE() << "the missing picture was not reported";
    } catch (const GameError& e) {
        EXPECT_EQ(e.message(), sj<u8"ﾌｧｲﾙ ">() +
                                   sjis::from_bytes((h.folder.path() / "cg" / "bak.bmp").string()) +
                                   sj<u8" は開けません">());
    }
    EXPECT_EQ(to_utf8(h.state().boy_name), "彼");
    EXPECT_EQ(utf8_caption(h), "只今より第1回卒業式を始めます。一堂起立！");
    const Controls& c = h.display.controls();
    EXPECT_TRUE(c.kiritu_b.enabled && c.kougeki_b.enabled && c.magic_b.enabled);
    EXPECT_EQ(c.cg_picture, "cg/bak2.bmp");  // the old picture stays
}

}  // namespace
}  // namespace sotsugyo
