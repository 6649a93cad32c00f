// Typing into the name box character by character, as a text box with a byte limit does.
#include "core/name_box.h"

namespace sotsugyo {

sjis type_into_name_box(sjis text, std::string_view utf8) {
    for (std::string_view character : utf8_characters(utf8)) {
        if (text.size() >= kNameBoxBytes) break;  // no character takes less than a byte
        if (character.size() == 1 && is_control_character(static_cast<unsigned char>(character[0])))
            continue;
        const auto bytes = to_sjis(character);
        if (bytes && text.size() + bytes->size() <= kNameBoxBytes) text += *bytes;
    }
    return text;
}

}  // namespace sotsugyo
