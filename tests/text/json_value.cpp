// Recursive descent over the whole grammar; numbers are whole, as every number of a frame is.
#include "tests/text/json_value.h"

#include <stdexcept>

#include "core/sjis.h"

namespace sotsugyo::testing {

// Reads one value from pos_, which only moves forward; every error throws std::runtime_error
// giving the byte offset where it was found.
class JsonParser {
  public:
    explicit JsonParser(std::string_view text) : text_(text) {}

    // Blanks after the value are allowed but nothing else is, so "1 2" fails at byte 2.
    Json document() {
        Json value = parse_value();
        skip_blanks();
        if (pos_ != text_.size()) fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string("JSON: ") + what + " at byte " + std::to_string(pos_));
    }
    void skip_blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    // Skips blanks and fails at the end of the text, so callers can index text_[pos_] afterwards.
    char peek() {
        skip_blanks();
        if (pos_ == text_.size()) fail("unexpected end");
        return text_[pos_];
    }
    void expect(char c) {
        if (peek() != c) fail("unexpected character");
        ++pos_;
    }
    // substr stops at the end of the text, so a word cut short by the end does not match and pos_
    // stays put.
    bool take_word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // The first non-blank character picks the kind. Anything other than a brace, a bracket, a
    // quote or a keyword is read as a number, so stray text fails there as "no number".
    Json parse_value() {
        Json value;
        const char c = peek();
        if (c == '{') {
            value.kind_ = Json::Kind::object;
            ++pos_;
            // Empty containers return before the loop, which needs at least one member.
            if (peek() == '}') {
                ++pos_;
                return value;
            }
            for (;;) {
                std::string key = parse_string();
                expect(':');
                // A key given twice keeps its last value.
                value.members_.insert_or_assign(std::move(key), parse_value());
                // After a comma another value must follow: in "[1,]" the ']' reaches parse_number
                // and fails.
                if (peek() != ',') break;
                ++pos_;
            }
            expect('}');
        } else if (c == '[') {
            value.kind_ = Json::Kind::array;
            ++pos_;
            if (peek() == ']') {
                ++pos_;
                return value;
            }
            for (;;) {
                value.elements_.push_back(parse_value());
                if (peek() != ',') break;
                ++pos_;
            }
            expect(']');
        } else if (c == '"') {
            value.kind_ = Json::Kind::string;
            value.text_ = parse_string();
        } else if (take_word("true")) {
            value.kind_ = Json::Kind::boolean;
            value.boolean_ = true;
        } else if (take_word("false")) {
            // boolean_ is false by default, so false needs no assignment.
            value.kind_ = Json::Kind::boolean;
        } else if (take_word("null")) {
            value.kind_ = Json::Kind::null;
        } else {
            value.kind_ = Json::Kind::number;
            value.number_ = parse_number();
        }
        return value;
    }

    // Only an optional minus and decimal digits are read, so "-42" gives -42. In "1.5" the '.'
    // stops the digits and is left to the caller, which then fails on it.
    long long parse_number() {
        const bool negative = text_[pos_] == '-';
        if (negative) ++pos_;
        const std::size_t start = pos_;
        long long value = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
            value = value * 10 + (text_[pos_++] - '0');
        if (pos_ == start) fail("no number");
        return negative ? -value : value;
    }

    // Four hex digits of either case, most significant first, so "00E9" gives 0xE9; the length is
    // checked before any is read.
    unsigned hex4() {
        if (pos_ + 4 > text_.size()) fail("short escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            value <<= 4;
            if (h >= '0' && h <= '9') {
                value |= static_cast<unsigned>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                value |= static_cast<unsigned>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                value |= static_cast<unsigned>(h - 'A' + 10);
            } else {
                fail("bad escape");
            }
        }
        return value;
    }

    std::string parse_string() {
        expect('"');
        std::string out;
        for (;;) {
            if (pos_ == text_.size()) fail("unended string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ == text_.size()) fail("unended escape");
            const char e = text_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/': out += e; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xD800 && code < 0xDC00 && take_word("\\u")) {
                        const unsigned low = hex4();
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    append_utf8(out, static_cast<char32_t>(code));
                    break;
                }
                default: fail("bad escape");
            }
        }
    }

    // text_ is only a view, so the text must outlive the parser, as it does within Json::parse.
    std::string_view text_;
    std::size_t pos_ = 0;
};

Json Json::parse(std::string_view text) {
    return JsonParser(text).document();
}

// False for anything but an object, so it can be asked of any value.
bool Json::has(const std::string& key) const {
    return kind_ == Kind::object && members_.find(key) != members_.end();
}

// Throws with the key in the message, both when the value is not an object and when the key is
// absent.
const Json& Json::operator[](const std::string& key) const {
    const auto found = members_.find(key);
    if (kind_ != Kind::object || found == members_.end())
        throw std::runtime_error("JSON: no member " + key);
    return found->second;
}

const Json& Json::operator[](std::size_t index) const {
    if (kind_ != Kind::array || index >= elements_.size())
        throw std::runtime_error("JSON: no element " + std::to_string(index));
    return elements_[index];
}

// Elements for an array and members otherwise, so 0 for a string, number, boolean or null.
std::size_t Json::size() const {
    return kind_ == Kind::array ? elements_.size() : members_.size();
}

// Each accessor throws unless the value has its kind; a number is never read as a boolean or the
// other way round.
const std::string& Json::text() const {
    if (kind_ != Kind::string) throw std::runtime_error("JSON: not a string");
    return text_;
}

long long Json::number() const {
    if (kind_ != Kind::number) throw std::runtime_error("JSON: not a number");
    return number_;
}

bool Json::boolean() const {
    if (kind_ != Kind::boolean) throw std::runtime_error("JSON: not a boolean");
    return boolean_;
}

}  // namespace sotsugyo::testing
