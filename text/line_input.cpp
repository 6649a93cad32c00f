// istream::getline with a count stops at the count without losing the rest of the line, and
// tells a full piece (failbit) from a line that ended with its line feed or with the input.
#include "text/line_input.h"

namespace sotsugyo {

LineInput::LineInput(std::istream& in)
    : in_(in), buffer_(std::make_unique<char[]>(kMaxLineBytes + 1)) {}

LineRead LineInput::read(std::string& piece) {
    piece.clear();
    if (!in_.good()) return LineRead::end;
    in_.getline(buffer_.get(), kMaxLineBytes + 1);
    const auto extracted = static_cast<std::size_t>(in_.gcount());
    if (in_.fail() && !in_.eof()) {
        // The piece is full and the line goes on: read on from where it stopped.
        in_.clear();
        piece.assign(buffer_.get(), extracted);
        return LineRead::long_line;
    }
    if (in_.eof()) {
        if (extracted == 0) return LineRead::end;
        piece.assign(buffer_.get(), extracted);
    } else {
        piece.assign(buffer_.get(), extracted - 1);  // the line feed was counted, not stored
    }
    if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    return LineRead::line;
}

bool LineInput::read_line(std::string& line) {
    LineRead first = read(line);
    if (first != LineRead::long_line) return first == LineRead::line;
    std::string rest;
    while (read(rest) == LineRead::long_line) {
    }
    return true;
}

}  // namespace sotsugyo
