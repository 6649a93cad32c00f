// The name box holds at most 12 bytes of code page 932 text.
#pragma once

#include <cstddef>
#include <string_view>

#include "sjis.h"

namespace sotsugyo {

constexpr std::size_t kNameBoxBytes = 12;

// `text` with the characters of `utf8` appended one by one; a character is
// refused when it has no code page 932 form or would pass the byte limit.
sjis type_into_name_box(sjis text, std::string_view utf8);

}  // namespace sotsugyo
