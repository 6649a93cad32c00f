// What the name box takes: 12 bytes of code page 932 text, no control character.
#include <gtest/gtest.h>

#include <string>

#include "core/name_box.h"
#include "tests/core/sjis_bytes.h"

namespace sotsugyo {
namespace {

TEST(NameBox, TypingStopsAtTwelveBytes) {
    const struct {
        sjis before;
        std::string typed;
        sjis after;
    } cases[] = {
        {""_sjis, "あいうえおかき", sj<u8"あいうえおか">()},  // 7th full-width refused
        {""_sjis, "abcdefghijklm", "abcdefghijkl"_sjis},      // 13th half-width refused
        {""_sjis, "ｱｲｳｴｵｶｷｸｹｺｻｼｽ", sj<u8"ｱｲｳｴｵｶｷｸｹｺｻｼ">()},   // half-width katakana are one byte
        {"abcdefghijk"_sjis, "あb", "abcdefghijkb"_sjis},     // a refused character is skipped
        {""_sjis, "a😀b", "ab"_sjis},                          // no code page 932 form: an emoji,
        {""_sjis, "aé한Üïb", "ab"_sjis},                      // accented letters, Hangul
        {""_sjis,
         "a\xFF"
         "b",
         "ab"_sjis},  // no UTF-8
        // Control characters would split or end my.dat when the name is read back.
        {""_sjis, "a\rb", "ab"_sjis},
        {""_sjis, "a\nb", "ab"_sjis},
        {""_sjis, "a\tb", "ab"_sjis},
        {""_sjis,
         "a\x1A"
         "b",
         "ab"_sjis},
        {""_sjis, std::string("a\0b", 3), "ab"_sjis},
        {""_sjis,
         "a\x1B]0;x\x07"
         "b",
         "a]0;xb"_sjis},
        {""_sjis,
         "a\x7F"
         "b",
         "ab"_sjis},
        {"abcdefghijk"_sjis, "\r\x1Al", "abcdefghijkl"_sjis},  // a refused control takes no room
    };
    for (const auto& c : cases)
        EXPECT_EQ(type_into_name_box(c.before, c.typed), c.after) << c.typed;
}

}  // namespace
}  // namespace sotsugyo
