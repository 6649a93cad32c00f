// my.dat: the lenient reading rules and the exact bytes written.
#include <gtest/gtest.h>

#include "core/game_error.h"
#include "core/my_dat.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

// One row of the table: the bytes given to read_my and the record it must leave, with fields in
// the order head, play_count, save_lv, clear, kaisu and the three last names.
struct ReadCase {
    const char* name;
    std::string data;
    SavedRecord expected;
};

// gtest finds this overload in the same namespace and prints a failing parameter by its name, not
// as a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadMy : public ::testing::TestWithParam<ReadCase> {};

// Each field is compared on its own so a failure names the field; the record starts
// default-constructed, so a field the data never reaches must match what the table gives for it (0
// or empty text).
TEST_P(ReadMy, ReadsEveryField) {
    SavedRecord record;
    read_my(GetParam().data, record);
    const SavedRecord& e = GetParam().expected;
    EXPECT_EQ(record.head, e.head);
    EXPECT_EQ(record.play_count, e.play_count);
    EXPECT_EQ(record.save_lv, e.save_lv);
    EXPECT_EQ(record.clear, e.clear);
    EXPECT_EQ(record.kaisu, e.kaisu);
    EXPECT_EQ(record.last_my_name, e.last_my_name);
    EXPECT_EQ(record.last_girl_name, e.last_girl_name);
    EXPECT_EQ(record.last_boy_name, e.last_boy_name);
}

// The last argument names each instance after ReadCase::name, so names must stay unique and made
// of letters, digits and underscores; worked rows: $64 is hex 0x64 = 100, $FFFFFFFF is the 32-bit
// pattern of -1, a lone LF is text so the whole file lands in head, and 0x1A ends the data so "ab"
// is the last field read.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadMy,
    ::testing::Values(
        ReadCase{"crlf",
                 "h\r\n3\r\n7\r\n100\r\n2\r\nme\r\nshe\r\nhe\r\n",
                 {"h"_sjis, 3, 7, 100, 2, "me"_sjis, "she"_sjis, "he"_sjis}},
        ReadCase{"cr_alone",
                 "h\r3\r7\r0\r2\rme\rshe\rhe\r",
                 {"h"_sjis, 3, 7, 0, 2, "me"_sjis, "she"_sjis, "he"_sjis}},
        ReadCase{"no_final_line_end",
                 "h\r\n1\r\n2\r\n3\r\n4\r\na\r\nb\r\nc",
                 {"h"_sjis, 1, 2, 3, 4, "a"_sjis, "b"_sjis, "c"_sjis}},
        ReadCase{"lf_alone_is_text",
                 "h\n1\n2\n3\n4\na\nb\nc\n",
                 {"h\n1\n2\n3\n4\na\nb\nc\n"_sjis, 0, 0, 0, 0, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"lf_inside_text_line",
                 "h\r\n1\r\n2\r\n3\r\n4\r\na\nb\r\nc\r\nd\r\n",
                 {"h"_sjis, 1, 2, 3, 4, "a\nb"_sjis, "c"_sjis, "d"_sjis}},
        ReadCase{"end_of_data_byte",
                 "h\r\n5\r\n9\r\n0\r\n1\r\nab\x1A"
                 "cd\r\nx\r\n",
                 {"h"_sjis, 5, 9, 0, 1, "ab"_sjis, ""_sjis, ""_sjis}},
        ReadCase{"blanks_before_number",
                 "h\r\n  \t12\r\n\x01 7\r\n0\r\n1\r\n",
                 {"h"_sjis, 12, 7, 0, 1, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"text_after_number",
                 "h\r\n12 apples\r\n7\tx\r\n0\r\n1\r\n",
                 {"h"_sjis, 12, 7, 0, 1, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"signs_and_hex",
                 "h\r\n+5\r\n-1\r\n$64\r\n$FFFFFFFF\r\n",
                 {"h"_sjis, 5, -1, 100, -1, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"limits",
                 "h\r\n2147483647\r\n-2147483648\r\n$7fffffff\r\n0\r\n",
                 {"h"_sjis, INT32_MAX, INT32_MIN, INT32_MAX, 0, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"empty_line_before_number",
                 "h\r\n\r\n5\r\n6\r\n7\r\n8\r\nme\r\nshe\r\n",
                 {"h"_sjis, 5, 6, 7, 8, "me"_sjis, "she"_sjis, ""_sjis}},
        ReadCase{"five_lines",
                 "h\r\n1\r\n2\r\n3\r\n4\r\n",
                 {"h"_sjis, 1, 2, 3, 4, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"empty_file", "", {""_sjis, 0, 0, 0, 0, ""_sjis, ""_sjis, ""_sjis}},
        ReadCase{"text_kept_whole",
                 "  spaced  \r\n1\r\n1\r\n0\r\n1\r\n \r\n\x82\xA0\r\n",
                 {"  spaced  "_sjis, 1, 1, 0, 1, " "_sjis, "\x82\xA0"_sjis, ""_sjis}}),
    [](const auto& test) { return std::string(test.param.name); });

// Each bad text stands in the third line, save_lv, so the read must throw the game's not-a-number
// error there; "$100000000" has nine hex digits, more than 32 bits, and "2147483648" is one past
// INT32_MAX, while "0x10" and "1.5" are forms the reader does not take at all.
TEST(ReadMy, RefusesWhatIsNoNumber) {
    for (const char* bad : {"12abc", "+", "-", "$", "-$10", "$100000000", "2147483648",
                            "-2147483649", "1.5", "0x10", "++1", "$G"}) {
        SavedRecord record;
        // Lines are head, play_count 4, the bad save_lv, then 9, 9 and a name, so the checks below
        // can tell kept fields from untouched ones.
        const std::string data = std::string("h\r\n4\r\n") + bad + "\r\n9\r\n9\r\nme\r\n";
        try {
            read_my(data, record);
            ADD_FAILURE() << bad << " was read as a number";
        } catch (const GameError& e) {
            EXPECT_EQ(e.message(), sj<u8"入力値が数値ではありません">()) << bad;
        }
        EXPECT_EQ(record.head, "h"_sjis) << bad;  // fields before the failure are kept
        EXPECT_EQ(record.play_count, 4) << bad;
        EXPECT_EQ(record.clear, 0) << bad;  // fields after it are not touched
        EXPECT_EQ(record.last_my_name, ""_sjis) << bad;
    }
}

TEST(ReadMy, NumberIsAtMostThirtyTwoBytes) {
    SavedRecord record;
    // 31 zeros and a 7 make the 32 bytes read as the number 7, and the trailing 9 is left as the
    // rest of the line, ignored as in the text_after_number case.
    read_my("h\r\n" + std::string(31, '0') + "7" + "9\r\n5\r\n", record);
    EXPECT_EQ(record.play_count, 7);  // the 33rd byte is part of the rest of the line
    EXPECT_EQ(record.save_lv, 5);
}

// read_my returns whether the eighth line ended inside the data; a 0x1A ends the data early and
// still counts as complete, while data cut off anywhere before the eighth line end does not.
TEST(ReadMy, TellsWhetherTheEightLinesEndedInsideTheData) {
    const struct {
        const char* name;
        std::string data;
        bool complete;
    } cases[] = {
        {"eight CR LF lines", "h\r\n1\r\n2\r\n3\r\n4\r\na\r\nb\r\nc\r\n", true},
        {"eight lines and more after them", "h\r1\r2\r3\r4\ra\rb\rc\rrest of a long file", true},
        {"the last line without its end", "h\r\n1\r\n2\r\n3\r\n4\r\na\r\nb\r\nc", false},
        {"five lines", "h\r\n1\r\n2\r\n3\r\n4\r\n", false},
        {"a number at the end of the data", "h\r\n12", false},
        {"blanks at the end of the data", "h\r\n  ", false},
        {"a first line without its end", "head", false},
        {"nothing", "", false},
        {"0x1A before the eighth line", "h\r\n1\r\n2\x1A", true},
    };
    for (const auto& c : cases) {
        SavedRecord record;
        EXPECT_EQ(read_my(c.data, record), c.complete) << c.name;
    }
}

// Every field is followed by CR LF; numbers are written in decimal with a minus sign, and text
// bytes, including non-ASCII and an empty name, go out as they are.
TEST(WriteMy, WritesEightCrLfLines) {
    const SavedRecord record{"\x82\xA0 head"_sjis, -3, 255, 100, 12, "me"_sjis, ""_sjis,
                             "\xB1"_sjis};
    EXPECT_EQ(write_my(record), "\x82\xA0 head\r\n-3\r\n255\r\n100\r\n12\r\nme\r\n\r\n\xB1\r\n");
}

// The round trip uses both 32-bit limits and text with spaces; comparing the two writes checks
// every field at once.
TEST(WriteMy, ReadsBackWhatItWrote) {
    const SavedRecord record{"h"_sjis,  INT32_MIN,  0,        100,
                             INT32_MAX, "a b"_sjis, " "_sjis, "c"_sjis};
    SavedRecord back;
    read_my(write_my(record), back);
    EXPECT_EQ(write_my(back), write_my(record));
}

}  // namespace
}  // namespace sotsugyo
