// Code page 932 text: the byte strings the game speaks in, and their conversions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sotsugyo {

// Every text inside the game is a string of code page 932 bytes. A type of its own, so that
// UTF-8 text (std::string) can never pass for it, nor it for UTF-8.
class sjis {
  public:
    sjis() = default;
    // Bytes already in code page 932: read from my.dat, or cut from another sjis.
    static sjis from_bytes(std::string bytes) {
        sjis text;
        text.bytes_ = std::move(bytes);
        return text;
    }

    const std::string& bytes() const { return bytes_; }
    std::string_view view() const { return bytes_; }
    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }
    void clear() { bytes_.clear(); }

    sjis& operator+=(const sjis& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    friend sjis operator+(sjis text, const sjis& more) { return text += more; }
    friend bool operator==(const sjis&, const sjis&) = default;

  private:
    std::string bytes_;
};

// Strict UTF-8 -> code page 932. Empty optional when a character has no
// code page 932 form (or only a lossy best-fit one) or the input is no UTF-8.
std::optional<sjis> to_sjis(std::string_view utf8);

// Like to_sjis, but an unencodable character becomes '?': for texts that
// come from outside the game, such as a folder path in an error message.
sjis to_sjis_lossy(std::string_view utf8);

// Code page 932 -> UTF-8; a byte that does not decode becomes U+FFFD.
std::string to_utf8(const sjis& cp932);

// Appends code point `c` to `out` in UTF-8.
void append_utf8(std::string& out, char32_t c);

// Where the character that starts at `pos` of a UTF-8 text ends; a byte that is no valid UTF-8
// stands alone.
std::size_t utf8_character_end(std::string_view utf8, std::size_t pos);

// The characters of a UTF-8 text, each as its bytes, walked in place without a list of them; a
// byte that is no valid UTF-8 stands alone (and has no code page 932 form).
class Utf8Characters {
  public:
    class iterator {
      public:
        iterator(std::string_view text, std::size_t pos)
            : text_(text),
              pos_(pos),
              end_(pos < text.size() ? utf8_character_end(text, pos) : pos) {}
        std::string_view operator*() const { return text_.substr(pos_, end_ - pos_); }
        iterator& operator++() {
            *this = iterator(text_, end_);
            return *this;
        }
        bool operator==(const iterator& other) const { return pos_ == other.pos_; }

      private:
        std::string_view text_;
        std::size_t pos_;
        std::size_t end_;
    };

    explicit Utf8Characters(std::string_view text) : text_(text) {}
    iterator begin() const { return {text_, 0}; }
    iterator end() const { return {text_, text_.size()}; }

  private:
    std::string_view text_;
};

inline Utf8Characters utf8_characters(std::string_view utf8) {
    return Utf8Characters(utf8);
}

// The longest start of `utf8` that cuts no character in two: the bytes after it may be the
// beginning of a character that the text's next piece completes. Reading the pieces' starts
// one after the other gives the same characters as reading the whole text.
std::size_t utf8_whole_characters(std::string_view utf8);

// Decimal with ASCII digits, "-" before negatives, no padding.
sjis decimal(long long value);

// A literal usable as a template argument, so that sj<"...">() converts it once.
template <std::size_t N>
struct Literal {
    char8_t text[N]{};
    constexpr Literal(const char8_t (&s)[N]) { std::copy_n(s, N, text); }
    std::string_view view() const { return {reinterpret_cast<const char*>(text), N - 1}; }
};

sjis literal_to_sjis(std::string_view utf8);  // aborts on a literal with no code page 932 form

// The code page 932 bytes of a UTF-8 source literal, converted on first use.
template <Literal L>
const sjis& sj() {
    static const sjis bytes = literal_to_sjis(L.view());
    return bytes;
}

}  // namespace sotsugyo
