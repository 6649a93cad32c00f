// Reading is lenient (lone CRs end lines, 0x1A ends the data, blanks before numbers are skipped),
// so hand-edited files still load; writing is strict: eight CR LF lines.
#include "core/my_dat.h"

#include <cstdint>
#include <optional>

#include "core/game_error.h"

namespace sotsugyo {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfData = '\x1A';
constexpr std::size_t kMaxNumberLength = 32;

std::optional<int64_t> digits_value(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    int64_t value = 0;
    for (char ch : digits) {
        int digit = 0;
        if (ch >= '0' && ch <= '9') {
            digit = ch - '0';
        } else if (base == 16 && ch >= 'a' && ch <= 'f') {
            digit = ch - 'a' + 10;
        } else if (base == 16 && ch >= 'A' && ch <= 'F') {
            digit = ch - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * base + digit;
        if (value > 0xFFFFFFFFll) return std::nullopt;
    }
    return value;
}

// A signed decimal in the 32-bit range, or "$" and hexadecimal that fits 32 bits.
std::optional<int32_t> parse_number(std::string_view token) {
    if (!token.empty() && token.front() == '$') {
        const auto value = digits_value(token.substr(1), 16);
        if (!value) return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(*value));
    }
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    const auto value = digits_value(token, 10);
    if (!value) return std::nullopt;
    const int64_t signed_value = negative ? -*value : *value;
    if (signed_value < INT32_MIN || signed_value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(signed_value);
}

// Walks the data line by line: a CR, with or without an LF after it, ends a
// line; an LF alone does not; 0x1A ends the data.
class LineReader {
  public:
    explicit LineReader(std::string_view data)
        : data_(data.substr(0, data.find(kEndOfData))), marked_end_(data_.size() < data.size()) {}

    // Whether every line read so far ended inside the data, or the data ended with 0x1A.
    bool complete() const { return marked_end_ || !ran_out_; }

    sjis text_line() {
        const std::size_t end = std::min(data_.find(kCr, pos_), data_.size());
        sjis text = sjis::from_bytes(std::string(data_.substr(pos_, end - pos_)));
        pos_ = end;
        skip_rest_of_line();
        return text;
    }

    int32_t number_line() {
        while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) <= 0x20) ++pos_;
        if (pos_ == data_.size()) {
            ran_out_ = true;
            return 0;
        }
        const std::size_t start = pos_;
        const auto in_number = [&] {
            return pos_ < data_.size() &&
                   (pos_ - start)<kMaxNumberLength&& static_cast<unsigned char>(data_[pos_])> 0x20;
        };
        while (in_number()) ++pos_;
        const auto number = parse_number(data_.substr(start, pos_ - start));
        if (!number) throw GameError(sj<u8"入力値が数値ではありません">());
        skip_rest_of_line();
        return *number;
    }

  private:
    void skip_rest_of_line() {
        pos_ = std::min(data_.find(kCr, pos_), data_.size());
        if (pos_ == data_.size()) {
            ran_out_ = true;
            return;
        }
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == kLf) ++pos_;
    }

    std::string_view data_;
    bool marked_end_;
    std::size_t pos_ = 0;
    bool ran_out_ = false;
};

}  // namespace

bool read_my(std::string_view data, SavedRecord& record) {
    LineReader reader(data);
    record.head = reader.text_line();
    record.play_count = reader.number_line();
    record.save_lv = reader.number_line();
    record.clear = reader.number_line();
    record.kaisu = reader.number_line();
    record.last_my_name = reader.text_line();
    record.last_girl_name = reader.text_line();
    record.last_boy_name = reader.text_line();
    return reader.complete();
}

SavedRecord fresh_record() {
    SavedRecord record;
    record.head = sj<u8"sotsugyo">();
    record.save_lv = 1;
    record.kaisu = 1;
    return record;
}

std::string write_my(const SavedRecord& record) {
    sjis out;
    for (const sjis& line :
         {record.head, decimal(record.play_count), decimal(record.save_lv), decimal(record.clear),
          decimal(record.kaisu), record.last_my_name, record.last_girl_name, record.last_boy_name})
        out += line + sj<u8"\r\n">();
    return out.bytes();
}

}  // namespace sotsugyo
