// The one filter every text of terminal mode passes on its way to the screen.
#include "text/visible_text.h"

namespace sotsugyo {

std::string visible_text(std::string_view utf8) {
    constexpr unsigned char kDelete = 0x7F;
    constexpr unsigned char kC1Lead = 0xC2;  // U+0080 to U+009F are C2 80 to C2 9F in UTF-8
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (byte == '\r') {
            out += '\n';
        } else if (byte < 0x20 || byte == kDelete) {
            out += '^';
            out += static_cast<char>(byte ^ 0x40);
        } else if (byte == kC1Lead && next >= 0x80 && next <= 0x9F) {
            out += "<U+00";
            out += kHex[next >> 4];
            out += kHex[next & 0xF];
            out += '>';
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

}  // namespace sotsugyo
