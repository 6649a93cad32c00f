// Conversions between UTF-8 and code page 932, table lookups done by glibc's iconv.
#include "core/sjis.h"

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace sotsugyo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One iconv descriptor per direction, opened on first use.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            std::fprintf(stderr, "iconv cannot convert %s to %s\n", from, to);
            std::abort();
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The conversion of one character's bytes (a buffer of 16 holds any one character in either
    // direction), or nothing when iconv refuses them or leaves some unconverted.
    std::optional<std::string> convert(std::string_view in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char* dst = buffer;
        std::size_t dst_left = sizeof buffer;
        if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1))
            return std::nullopt;
        if (iconv(cd_, nullptr, nullptr, &dst, &dst_left) == static_cast<std::size_t>(-1))
            return std::nullopt;
        if (src_left != 0) return std::nullopt;
        return std::string(buffer, dst);
    }

  private:
    iconv_t cd_;
};

Converter& decoder() {
    static thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& encoder() {
    static thread_local Converter c("CP932", "UTF-8");
    return c;
}

// Reads one code point of valid UTF-8 at `pos`, advancing it; nullopt and one
// byte consumed when the bytes there are no valid UTF-8.
std::optional<char32_t> next_code_point(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(pos);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    if (pos + length > s.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return c;
}

// Decodes the character at `pos` the way code page 932 does, advancing `pos` past it; an
// undecodable lead byte consumes one byte and yields U+FFFD. glibc's table lacks only the single
// bytes 0x80 (kept as U+0080) and 0xA0, 0xFD-0xFF (the vendor area U+F8F0-U+F8F3).
char32_t next_cp932_char(std::string_view s, std::size_t& pos) {
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c <= 0x80) {
        ++pos;
        return c;
    }
    if (c == 0xA0) {
        ++pos;
        return 0xF8F0;
    }
    if (c >= 0xFD) {
        ++pos;
        return 0xF8F1 - 0xFD + c;
    }
    const bool half_width_kana = c >= 0xA1 && c <= 0xDF;
    const std::size_t length = half_width_kana ? 1 : 2;
    if (pos + length <= s.size()) {
        if (const auto utf8 = decoder().convert(s.substr(pos, length))) {
            std::size_t i = 0;
            if (const auto decoded = next_code_point(*utf8, i); decoded && i == utf8->size()) {
                pos += length;
                return *decoded;
            }
        }
    }
    ++pos;
    return kReplacement;
}

std::optional<std::string> encode_char(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c == 0x80) return std::string(1, '\x80');
    if (c == 0xF8F0) return std::string(1, '\xA0');
    if (c >= 0xF8F1 && c <= 0xF8F3) return std::string(1, static_cast<char>(0xFD + (c - 0xF8F1)));
    std::string utf8;
    append_utf8(utf8, c);
    const auto bytes = encoder().convert(utf8);
    if (!bytes) return std::nullopt;
    // Refuse best-fit mappings: the bytes must decode to the same character.
    std::size_t pos = 0;
    if (next_cp932_char(*bytes, pos) != c || pos != bytes->size()) return std::nullopt;
    return *bytes;
}

}  // namespace

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<sjis> to_sjis(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = next_code_point(utf8, pos);
        if (!c) return std::nullopt;
        const auto bytes = encode_char(*c);
        if (!bytes) return std::nullopt;
        out += *bytes;
    }
    return sjis::from_bytes(std::move(out));
}

sjis to_sjis_lossy(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = next_code_point(utf8, pos);
        const auto bytes = c ? encode_char(*c) : std::nullopt;
        out += bytes ? *bytes : "?";
    }
    return sjis::from_bytes(std::move(out));
}

std::string to_utf8(const sjis& cp932) {
    const std::string_view bytes = cp932.view();
    std::string out;
    for (std::size_t pos = 0; pos < bytes.size();) append_utf8(out, next_cp932_char(bytes, pos));
    return out;
}

std::size_t utf8_character_end(std::string_view utf8, std::size_t pos) {
    next_code_point(utf8, pos);
    return pos;
}

std::size_t utf8_whole_characters(std::string_view utf8) {
    // Only a lead byte among the last three can begin a character longer than what is left.
    constexpr std::size_t kLongestTail = 3;
    for (std::size_t back = 1; back <= std::min(kLongestTail, utf8.size()); ++back) {
        const std::size_t pos = utf8.size() - back;
        const unsigned char c = static_cast<unsigned char>(utf8[pos]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        std::size_t length = 1;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
        }
        return length > back ? pos : utf8.size();
    }
    return utf8.size();
}

sjis decimal(long long value) {
    return sjis::from_bytes(std::to_string(value));  // ASCII digits are the same bytes
}

sjis literal_to_sjis(std::string_view utf8) {
    auto bytes = to_sjis(utf8);
    if (!bytes) {
        std::fprintf(stderr, "text literal has no code page 932 form: %.*s\n",
                     static_cast<int>(utf8.size()), utf8.data());
        std::abort();
    }
    return *bytes;
}

}  // namespace sotsugyo
