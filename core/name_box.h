// The name box holds at most 12 bytes of code page 932 text and no control character.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/sjis.h"

namespace sotsugyo {

constexpr std::size_t kNameBoxBytes = 12;

// A control character (below U+0020, or DEL): inside a name, a CR or 0x1A would split or end
// my.dat when it is read back.
constexpr bool is_control_character(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// `text` with the characters of `utf8` appended one by one; a character is refused when it is a
// control character, has no code page 932 form or would pass the byte limit.
sjis type_into_name_box(sjis text, std::string_view utf8);

}  // namespace sotsugyo
