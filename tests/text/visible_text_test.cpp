// Control characters reach the terminal only in a visible form.
#include "text/visible_text.h"

#include <gtest/gtest.h>

namespace sotsugyo {
namespace {

// Controls become carets with the byte XOR 0x40 (tab 0x09 gives ^I, 0x1f gives ^_, DEL gives ^?),
// a CR becomes a line break while a raw LF is shown as ^J, and U+0080 to U+009F show as <U+XXXX>.
// U+00A0 and a lone lead byte at the end pass through as they are.
TEST(VisibleText, ShowsControlCharactersAndKeepsTheRest) {
    const struct {
        const char* what;
        std::string utf8;
        std::string shown;
    } cases[] = {
        {"plain text", "卒業式 abc", "卒業式 abc"},
        {"carriage return starts a line", "a\rb", "a\nb"},
        {"line feed", "a\nb", "a^Jb"},
        {"title sequence", "\x1b]0;owned\x07", "^[]0;owned^G"},
        {"clear screen", "\x1b[2J", "^[[2J"},
        {"NUL", std::string("a\0b", 3), "a^@b"},
        {"tab", "a\tb", "a^Ib"},
        {"unit separator", "\x1f", "^_"},
        {"DEL", "a\x7f", "a^?"},
        {"U+0080", "a\xc2\x80", "a<U+0080>"},
        {"CSI as U+009B",
         "\xc2\x9b"
         "2J",
         "<U+009B>2J"},
        {"U+00A0 is no control", "\xc2\xa0", "\xc2\xa0"},
        {"lone lead byte at the end", "\xc2", "\xc2"},
    };
    for (const auto& c : cases) EXPECT_EQ(visible_text(c.utf8), c.shown) << c.what;
}

}  // namespace
}  // namespace sotsugyo
