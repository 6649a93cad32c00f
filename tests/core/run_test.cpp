// The start and end of a run, the milestones, the resets and what reaches my.dat.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>

#include "core/file_io.h"
#include "core/game_error.h"
#include "core/io_error_text.h"
#include "core/my_dat.h"
#include "tests/core/errors.h"
#include "tests/core/harness.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

using testing::error_of;
using testing::Harness;
using testing::kNoError;
using Kind = testing::Event::Kind;

// Builds my.dat with head "head" and names me, she, he; by default save_lv is 1, clear 0 and kaisu
// 1.
std::string save_with(int play_count, int save_lv = 1, int clear = 0, int kaisu = 1) {
    return "head\r\n" + std::to_string(play_count) + "\r\n" + std::to_string(save_lv) + "\r\n" +
           std::to_string(clear) + "\r\n" + std::to_string(kaisu) + "\r\nme\r\nshe\r\nhe\r\n";
}

// A stored play_count of 6 becomes 7 in memory and lv comes from save_lv 9; with 6 stored no
// milestone box shows, so no events are recorded.
TEST(Start, StartsARun) {
    Harness h(save_with(6, 9, 100, 4));
    h.start();
    const RunState& s = h.state();
    EXPECT_EQ(s.scene, 0);
    EXPECT_EQ(s.point, 1);
    EXPECT_EQ(s.teki_hp, 1);
    EXPECT_EQ(s.teki_max, 0);
    EXPECT_EQ(s.lv, 9);
    EXPECT_EQ(h.saved().play_count, 7);
    EXPECT_EQ(h.saved().clear, 100);
    EXPECT_EQ(h.saved().last_girl_name, "she"_sjis);
    EXPECT_EQ(s.my_name, ""_sjis);
    EXPECT_EQ(h.display.controls().cg_picture, "cg/bak2.bmp");
    EXPECT_EQ(h.display.controls().cg2_picture, "cg/bak.bmp");
    EXPECT_FALSE(h.display.controls().cg2_visible);
    EXPECT_TRUE(h.display.click_opened());
    EXPECT_TRUE(h.display.events().empty());
}

// The start counts the stored play_count up by one, so a box shows only for stored 1, 4, 9, 19 and
// 29, when this start is the 2nd, 5th, 10th, 20th or 30th; every other value, negatives and
// INT32_MAX included, shows nothing.
TEST(Start, ShowsTheMilestoneOfThisStart) {
    const struct {
        int stored;
        const char* text;  // nullptr: no box
    } cases[] = {
        {-1, nullptr},
        {0, nullptr},
        {1, "もいっかいやろっと"},
        {4, "卒業の思い出あるの？"},
        {9, "このソフトやった回数１０回達成\rなにも１０回もしなくたって･･･？"},
        {19, "このソフトやった回数２０回達成\rやりすぎは体にわるいよ・・・"},
        {29, "このソフトやった回数３０回達成\rあなたは卒業マニアです\rやったね！"},
        {30, nullptr},
        {2, nullptr},
        {INT32_MAX, nullptr},
    };
    for (const auto& c : cases) {
        Harness h(save_with(c.stored));
        h.start();
        if (!c.text) {
            EXPECT_TRUE(h.display.events().empty()) << c.stored;
            continue;
        }
        // ASSERT ends this case before events()[0] is read from an empty list.
        ASSERT_EQ(h.display.events().size(), 1u) << c.stored;
        EXPECT_EQ(h.display.events()[0].kind, Kind::message);
        EXPECT_EQ(h.display.events()[0].text, c.text) << c.stored;
    }
}

// The ten message's ･･･ must come out as three 0xA5 bytes and the twenty message's ・・・ as three
// 0x81 0x45 pairs, so the two look-alike dots are not folded into one.
TEST(Start, MilestoneDotsHaveTheirOwnBytes) {
    Harness ten(save_with(9));
    ten.start();
    EXPECT_NE(to_sjis(ten.display.events()[0].text)->view().find("\xA5\xA5\xA5"),
              std::string::npos);
    Harness twenty(save_with(19));
    twenty.start();
    EXPECT_NE(to_sjis(twenty.display.events()[0].text)->view().find("\x81\x45\x81\x45\x81\x45"),
              std::string::npos);
}

// lv keeps only the low byte: 300 is 256 + 44 so lv is 44, 256 gives 0 and -1 gives 255; the close
// writes lv back as save_lv.
TEST(Start, LevelIsTheLowByteOfTheSavedLevel) {
    const struct {
        int stored;
        int lv;
    } cases[] = {{300, 44}, {256, 0}, {-1, 255}, {255, 255}, {1, 1}};
    for (const auto& c : cases) {
        Harness h(save_with(0, c.stored));
        h.start();
        EXPECT_EQ(h.state().lv, c.lv) << c.stored;
        h.game.close();
        EXPECT_EQ(h.saved().save_lv, c.lv) << c.stored;
    }
}

// With no my.dat the start throws before counting the play, setting the run state or loading any
// picture, so lv stays 1, point and teki_hp 0, and cg2 stays visible.
TEST(Start, FailedLoadSkipsTheRestOfTheStart) {
    Harness h(std::nullopt);
    EXPECT_EQ(error_of([&] { h.start(); }), sj<u8"ﾌｧｲﾙが見つかりません">());
    const RunState& s = h.state();
    EXPECT_EQ(s.lv, 1);
    EXPECT_EQ(s.point, 0);
    EXPECT_EQ(s.teki_hp, 0);
    EXPECT_EQ(h.saved().play_count, 0);
    EXPECT_FALSE(h.display.controls().cg_picture.has_value());
    EXPECT_FALSE(h.display.controls().cg2_picture.has_value());
    EXPECT_TRUE(h.display.controls().cg2_visible);

    // The first tick then finds the enemy defeated and the player dead.
    h.game.status_tick();
    // Scene 99 and the death message follow from a teki_hp of 0 left by the failed start.
    EXPECT_EQ(s.scene, 99);
    EXPECT_EQ(s.teki_hp, 1);
    EXPECT_EQ(h.display.controls().moji_l, sj<u8"死にました。やり直しだよ、もう死なないでね！">());
}

// A socket file at `file`, left behind as a server that ended leaves it.
void make_socket(const std::filesystem::path& file) {
    // Binding creates the socket file and closing the descriptor leaves it in place; the path must
    // fit sun_path with its terminating null for strcpy.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(file.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, file.c_str());
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Each entry that is no regular file must be refused with the access-denied text; the start runs
// on its own thread so that one blocking on the FIFO shows as a timeout instead of hanging the
// test.
TEST(Start, SaveFileThatIsNoFileIsRefusedAtOnce) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& file)> make;
    } cases[] = {
        {"a FIFO nobody writes to", [](const auto& file) { ::mkfifo(file.c_str(), 0644); }},
        {"a link to an endless device",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link to an empty device",
         [](const auto& file) { std::filesystem::create_symlink("/dev/null", file); }},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
        {"a socket", make_socket},
    };
    for (const auto& c : cases) {
        Harness h(std::nullopt);
        c.make(h.folder.save_file());
        auto start = std::async(std::launch::async, [&] { return error_of([&] { h.start(); }); });
        if (start.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
            ADD_FAILURE() << c.name << ": the start still waits";
            // A writer lets a start that waits on the FIFO go on, so the test ends.
            const int writer = ::open(h.folder.save_file().c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        // get() waits for the start's thread to end; play_count 0 shows nothing was counted.
        EXPECT_EQ(start.get(), sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">()) << c.name;
        EXPECT_EQ(h.saved().play_count, 0) << c.name;
    }
}

// Only the eight lines are read, so anything after them, however long, changes nothing; only a
// file whose eight lines do not end within the limit is refused.
TEST(Start, OnlyTheStartOfALongSaveFileIsRead) {
    // record is exactly eight CR LF lines, so every filler below comes after the eighth line end.
    const std::string record = save_with(6, 9, 100, 4);
    const struct {
        const char* name;
        std::string data;
        sjis error;
    } cases[] = {
        {"filler up to the limit", record + std::string(kMaxSaveBytes - record.size(), ' '),
         kNoError},
        {"filler one byte past the limit",
         record + std::string(kMaxSaveBytes + 1 - record.size(), ' '), kNoError},
        {"a tenth more than the limit of anything",
         record + std::string(kMaxSaveBytes / 10 * 11, '\xFF'), kNoError},
        {"a last name that runs past the limit",
         "head\r\n6\r\n9\r\n100\r\n4\r\nme\r\nshe\r\n" + std::string(kMaxSaveBytes, 'h'),
         io_error_text(platform::FailureKind::too_big)},
        {"a first line longer than the limit", std::string(kMaxSaveBytes + 1, 'h') + "\r\n6\r\n",
         io_error_text(platform::FailureKind::too_big)},
    };
    for (const auto& c : cases) {
        Harness h(c.data);
        EXPECT_EQ(error_of([&] { h.start(); }), c.error) << c.name;
        // When the limit is passed nothing of the file is kept, head and play_count included,
        // unlike the bad-number case where earlier fields stay.
        if (c.error != kNoError) {
            EXPECT_EQ(h.saved().play_count, 0) << c.name;
            EXPECT_EQ(h.saved().head, ""_sjis) << c.name;
            continue;
        }
        EXPECT_EQ(h.state().lv, 9) << c.name;
        h.game.close();  // the progress goes on from what was read
        // The count read, 6, goes out as 7; the names are empty because the close writes the run's
        // names, which this run never set.
        EXPECT_EQ(h.folder.saved_bytes(), "head\r\n7\r\n9\r\n100\r\n4\r\n\r\n\r\n\r\n") << c.name;
    }
}

// 12abc fails in the third line, so save_lv is never read and lv keeps its starting 1.
TEST(Start, BadNumberKeepsWhatWasReadBefore) {
    Harness h("head\r\n7\r\n12abc\r\n100\r\n");
    EXPECT_EQ(error_of([&] { h.start(); }), sj<u8"入力値が数値ではありません">());
    EXPECT_EQ(h.saved().head, "head"_sjis);
    EXPECT_EQ(h.saved().play_count, 7);  // read, but not counted
    EXPECT_EQ(h.saved().clear, 0);
    EXPECT_EQ(h.state().lv, 1);
}

// A missing bak2.bmp fails with its full path between the two halves of the text, before cg2 gets
// a picture or is hidden; a bad bak.bmp fails after cg already holds bak2, so bak2 loads into cg
// before bak loads into cg2.
TEST(Start, PictureFailureStopsTheStart) {
    Harness no_bak2;
    std::filesystem::remove(no_bak2.folder.path() / "cg" / "bak2.bmp");
    EXPECT_EQ(error_of([&] { no_bak2.start(); }),
              sj<u8"ﾌｧｲﾙ ">() +
                  sjis::from_bytes((no_bak2.folder.path() / "cg" / "bak2.bmp").string()) +
                  sj<u8" は開けません">());
    EXPECT_FALSE(no_bak2.display.controls().cg2_picture.has_value());
    EXPECT_TRUE(no_bak2.display.controls().cg2_visible);
    EXPECT_EQ(no_bak2.state().point, 1);  // counted and set before the pictures

    Harness bad_bak;
    bad_bak.folder.write("cg/bak.bmp", "not a bitmap");
    EXPECT_EQ(error_of([&] { bad_bak.start(); }), sj<u8"ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です">());
    EXPECT_EQ(bad_bak.display.controls().cg_picture, "cg/bak2.bmp");
    EXPECT_TRUE(bad_bak.display.controls().cg2_visible);
}

// The saved bytes are the same for both answers, which change only the message; play_count 3 goes
// out as 4, save_lv 17 from lv, and 山田 as its code page 932 bytes 8E 52 93 63.
TEST(Close, AsksSavesAndCopiesTheNames) {
    for (const bool yes : {true, false}) {
        Harness h(save_with(3, 4, 100, 2));
        h.start();
        h.state().my_name = sj<u8"山田">();
        h.state().girl_name = ""_sjis;
        h.state().boy_name = "b"_sjis;
        h.state().lv = 17;
        h.answers = {yes};
        h.game.close();
        ASSERT_EQ(testing::kinds(h.display.events()), (std::vector{Kind::ask, Kind::message}));
        EXPECT_EQ(h.display.events()[0].text, "卒業式すき？");
        EXPECT_EQ(h.display.events()[1].text, yes ? "だよね" : "きっと好きになるよ！");
        EXPECT_EQ(h.folder.saved_bytes(),
                  "head\r\n4\r\n17\r\n100\r\n2\r\n\x8E\x52\x93\x63\r\n\r\nb\r\n");
    }
}

// The name box drops control characters as they are typed, ESC included but not the "[2J" after
// it, so the names written at close and read at the next start match what the box showed.
TEST(Close, NamesReadBackAsTheNameBoxShowedThem) {
    Harness h;
    h.start();
    std::vector<sjis> shown;
    for (const char* typed : {"a\rb",
                              "c\x1A"
                              "d",
                              "e\nf\x1B[2J"}) {
        h.game.proceed();
        h.display.type_text(typed);
        shown.push_back(h.display.controls().edit_l_text);
    }
    h.game.proceed();
    h.game.proceed();
    h.answers = {true};
    h.game.close();

    Harness next(h.folder.saved_bytes());
    next.start();
    EXPECT_EQ(next.saved().last_my_name, shown[0]);
    EXPECT_EQ(next.saved().last_girl_name, shown[1]);
    EXPECT_EQ(next.saved().last_boy_name, shown[2]);
    EXPECT_EQ(shown, (std::vector{"ab"_sjis, "cd"_sjis, "ef[2J"_sjis}));
}

// A read-only my.dat makes the close throw; the names were copied into the record before the
// write, and the file still holds the fresh save; the retry writes play_count 1, as the close
// counts nothing again.
TEST(Close, FailedSaveKeepsTheCopiedNamesAndCanBeRetried) {
    Harness h;
    h.start();
    h.state().my_name = "me"_sjis;
    ::chmod(h.folder.save_file().c_str(), 0444);
    EXPECT_THROW(h.game.close(), GameError);
    EXPECT_EQ(h.saved().last_my_name, "me"_sjis);
    EXPECT_EQ(h.folder.saved_bytes(), testing::kFreshSave);

    ::chmod(h.folder.save_file().c_str(), 0644);
    h.game.close();
    EXPECT_EQ(h.folder.saved_bytes(), "sotsugyo\r\n1\r\n1\r\n0\r\n1\r\nme\r\n\r\n\r\n");
}

// The close copies the file as it stood before this write into my.dat.bak, so copying that back
// brings lv 40, clear 100 and the names again.
TEST(Close, FullResetAndCloseAreUndoneByCopyingTheBackupBack) {
    Harness h(save_with(12, 40, 100, 5));
    h.start();
    h.game.full_reset();
    h.answers = {true};
    h.game.close();
    EXPECT_EQ(h.folder.saved_bytes(), "head\r\n0\r\n1\r\n0\r\n1\r\n\r\n\r\n\r\n");
    const std::filesystem::path backup = h.folder.path() / "my.dat.bak";
    EXPECT_EQ(read_whole_file(backup, 1000), save_with(12, 40, 100, 5));

    std::filesystem::copy_file(backup, h.folder.save_file(),
                               std::filesystem::copy_options::overwrite_existing);
    Harness undone(h.folder.saved_bytes());
    undone.start();
    EXPECT_EQ(undone.state().lv, 40);
    EXPECT_EQ(undone.saved().clear, 100);
    EXPECT_EQ(undone.saved().last_my_name, "me"_sjis);
}

// A click comes before the box and a second one only after yes; no leaves lv at 30.
TEST(LevelReset, LevelResetAsksFirst) {
    for (const bool yes : {true, false}) {
        Harness h(save_with(0, 30));
        h.start();
        h.answers = {yes};
        h.game.reset_level();
        const auto expected = yes ? std::vector{Kind::click, Kind::ask, Kind::click}
                                  : std::vector{Kind::click, Kind::ask};
        EXPECT_EQ(testing::kinds(h.display.events()), expected);
        EXPECT_EQ(h.display.events()[1].text, "レベルが1に戻りますがいいですが？");
        EXPECT_EQ(h.state().lv, yes ? 1 : 30);
    }
}

// The tick enables hatena_b from this state; full_reset then shows no box and plays no click,
// clears the three run names and the three saved ones, resets lv, play_count, clear and kaisu, and
// keeps guest_name, point, scene, teki_max, head and save_lv, which stays 40 until a close writes
// lv.
TEST(FullReset, FullResetSilently) {
    Harness h(save_with(12, 40, 100, 5));
    h.start();
    h.state() = {.point = 77,
                 .teki_hp = 9,
                 .teki_max = 50,
                 .scene = 13,
                 .lv = 40,
                 .my_name = "a"_sjis,
                 .girl_name = "b"_sjis,
                 .boy_name = "c"_sjis,
                 .guest_name = "g"_sjis};
    h.game.status_tick();
    ASSERT_TRUE(h.display.controls().hatena_b_enabled);
    h.display.clear_events();

    h.game.full_reset();
    EXPECT_TRUE(h.display.events().empty());
    const RunState& s = h.state();
    EXPECT_EQ(s.lv, 1);
    EXPECT_EQ(s.my_name + s.girl_name + s.boy_name, ""_sjis);
    EXPECT_EQ(s.guest_name, "g"_sjis);
    EXPECT_EQ(s.point, 77);
    EXPECT_EQ(s.scene, 13);
    EXPECT_EQ(s.teki_max, 50);
    const SavedRecord& m = h.saved();
    EXPECT_EQ(m.last_my_name + m.last_girl_name + m.last_boy_name, ""_sjis);
    EXPECT_EQ(m.play_count, 0);
    EXPECT_EQ(m.clear, 0);
    EXPECT_EQ(m.kaisu, 1);
    EXPECT_EQ(m.head, "head"_sjis);
    EXPECT_EQ(m.save_lv, 40);

    h.game.status_tick();
    EXPECT_TRUE(h.display.controls().hatena_b_enabled);  // only ever enabled
}

}  // namespace
}  // namespace sotsugyo
