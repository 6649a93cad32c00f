// Code page 932 conversions: the bytes the game's texts must have, and the refusals.
#include <gtest/gtest.h>

#include "name_box.h"
#include "sjis.h"

namespace sotsugyo {
namespace {

TEST(Sjis, LiteralsHaveTheBytesTheGameWrites) {
    EXPECT_EQ(sj<u8"･">(), "\xA5");       // half-width middle dot
    EXPECT_EQ(sj<u8"・">(), "\x81\x45");  // full-width middle dot
    EXPECT_EQ(sj<u8"！">(), "\x81\x49");  // full-width exclamation mark
    EXPECT_EQ(sj<u8"ﾀﾞﾒｰｼﾞ">(), "\xC0\xDE\xD2\xB0\xBC\xDE");
    EXPECT_EQ(sj<u8"\\~">(), "\\~");  // ASCII stays ASCII
    EXPECT_EQ(sj<u8"来賓･町長">().size(), 9u);
}

TEST(Sjis, DecodingMapsEveryByte) {
    const struct {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"\x82\xA0", "あ"},
        {"\xA5", "･"},
        {"\x80", "\xC2\x80"},  // single byte kept as U+0080
        {"\xA0", "\uF8F0"},    // single bytes of the vendor area
        {"\xFD\xFF", "\uF8F1\uF8F3"},
        {"\xF0\x40", "\uE000"},   // user-defined characters
        {"\xF9\xFC", "\uE757"},   // the last user-defined character
        {"\x81", "\uFFFD"},       // a lead byte at the end
        {"\x81\x20", "\uFFFD "},  // a bad trail byte is read again
        {"\x85\x40", "\uFFFD@"},  // an unassigned pair
        {"a\rb", "a\rb"},
    };
    for (const auto& c : cases) EXPECT_EQ(to_utf8(c.bytes), c.utf8) << c.utf8;
}

TEST(Sjis, EncodingRefusesWhatHasNoForm) {
    EXPECT_EQ(to_sjis("高梨美空"), "\x8D\x82\x97\x9C\x94\xFC\x8B\xF3");
    EXPECT_EQ(to_sjis("ⅰ"), "\xFA\x40");                     // the IBM form, as Windows writes it
    EXPECT_EQ(to_sjis("\uE000\uE757"), "\xF0\x40\xF9\xFC");  // user-defined characters
    EXPECT_EQ(to_sjis("ｱ\u0080\uF8F0\uF8F3"), "\xB1\x80\xA0\xFF");
    for (const char* refused : {"¥", "¢", "😀", "한", "\xFF", "\xE3\x81"})
        EXPECT_FALSE(to_sjis(refused).has_value()) << refused;
    EXPECT_EQ(to_sjis_lossy("/tmp/한/x"), "/tmp/?/x");
}

TEST(NameBox, TypingStopsAtTwelveBytes) {
    const struct {
        std::string before;
        std::string typed;
        std::string after;
    } cases[] = {
        {"", "あいうえおかき", sj<u8"あいうえおか">()},  // 7th full-width refused
        {"", "abcdefghijklm", "abcdefghijkl"},           // 13th half-width refused
        {"", "ｱｲｳｴｵｶｷｸｹｺｻｼｽ", sj<u8"ｱｲｳｴｵｶｷｸｹｺｻｼ">()},   // half-width katakana are one byte
        {"abcdefghijk", "あb", "abcdefghijkb"},          // a refused character is skipped
        {"", "a😀b", "ab"},                               // no code page 932 form: an emoji,
        {"", "aé한Üïb", "ab"},                           // accented letters, Hangul
        {"",
         "a\xFF"
         "b",
         "ab"},  // no UTF-8
        // Control characters would split or end my.dat when the name is read back.
        {"", "a\rb", "ab"},
        {"", "a\nb", "ab"},
        {"", "a\tb", "ab"},
        {"",
         "a\x1A"
         "b",
         "ab"},
        {"", std::string("a\0b", 3), "ab"},
        {"",
         "a\x1B]0;x\x07"
         "b",
         "a]0;xb"},
        {"",
         "a\x7F"
         "b",
         "ab"},
        {"abcdefghijk", "\r\x1Al", "abcdefghijkl"},  // a refused control takes no room
    };
    for (const auto& c : cases)
        EXPECT_EQ(type_into_name_box(c.before, c.typed), c.after) << c.typed;
}

}  // namespace
}  // namespace sotsugyo
