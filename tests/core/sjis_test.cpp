// Code page 932 conversions: the bytes the game's texts must have, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/sjis.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

// Code page 932 text and UTF-8 text (std::string) meet only through a named conversion.
static_assert(!std::is_convertible_v<std::string, sjis>);
static_assert(!std::is_convertible_v<const char*, sjis>);
static_assert(!std::is_constructible_v<sjis, std::string>);
static_assert(!std::is_convertible_v<sjis, std::string>);
static_assert(!std::is_convertible_v<sjis, std::string_view>);
static_assert(!std::is_invocable_v<decltype(&to_utf8), std::string>);

TEST(Sjis, LiteralsHaveTheBytesTheGameWrites) {
    EXPECT_EQ(sj<u8"･">(), "\xA5"_sjis);       // half-width middle dot
    EXPECT_EQ(sj<u8"・">(), "\x81\x45"_sjis);  // full-width middle dot
    EXPECT_EQ(sj<u8"！">(), "\x81\x49"_sjis);  // full-width exclamation mark
    EXPECT_EQ(sj<u8"ﾀﾞﾒｰｼﾞ">(), "\xC0\xDE\xD2\xB0\xBC\xDE"_sjis);
    EXPECT_EQ(sj<u8"\\~">(), "\\~"_sjis);  // ASCII stays ASCII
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
    for (const auto& c : cases) EXPECT_EQ(to_utf8(sjis::from_bytes(c.bytes)), c.utf8) << c.utf8;
}

TEST(Sjis, EncodingRefusesWhatHasNoForm) {
    EXPECT_EQ(to_sjis("高梨美空"), "\x8D\x82\x97\x9C\x94\xFC\x8B\xF3"_sjis);
    EXPECT_EQ(to_sjis("ⅰ"), "\xFA\x40"_sjis);  // the IBM form, as Windows writes it
    EXPECT_EQ(to_sjis("\uE000\uE757"), "\xF0\x40\xF9\xFC"_sjis);  // user-defined characters
    EXPECT_EQ(to_sjis("ｱ\u0080\uF8F0\uF8F3"), "\xB1\x80\xA0\xFF"_sjis);
    for (const char* refused : {"¥", "¢", "😀", "한", "\xFF", "\xE3\x81"})
        EXPECT_FALSE(to_sjis(refused).has_value()) << refused;
    EXPECT_EQ(to_sjis_lossy("/tmp/한/x"), "/tmp/?/x"_sjis);
}

TEST(Utf8, CharactersAreWalkedOneByOne) {
    std::vector<std::string> walked;
    for (const std::string_view c : utf8_characters("a\xE3\x81\x82\xFF\xE3\x81z"))
        walked.emplace_back(c);
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "\xE3\x81\x82", "\xFF", "\xE3", "\x81", "z"}));
}

TEST(Utf8, WholeCharactersStopBeforeOneThatIsCut) {
    const struct {
        std::string text;
        std::size_t whole;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\xE3", 1},
        {"a\xE3\x81", 1},
        {"a\xE3\x81\x82", 4},
        {"\xF0\x9F\x98", 0},
        {"\xF0\x9F\x98\x80", 4},
        {"\xC3", 0},
        {"a\xFF", 2},             // no lead byte: it stands alone whatever follows
        {"\x80\x80\x80\x80", 4},  // continuation bytes with no lead
        {"\xE3\x81\x82\x81", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_whole_characters(c.text), c.whole) << c.text;
}

}  // namespace
}  // namespace sotsugyo
