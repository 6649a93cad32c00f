// Input lines read in pieces of a bounded size, so that no line can take memory without bound.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

namespace sotsugyo {

// The most of a line kept at once: far more than any command or name needs.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

enum class LineRead {
    line,       // a whole line, or the last piece of a long one
    long_line,  // the first kMaxLineBytes bytes of a longer line, or a further piece of its rest
    end,        // nothing: the input has ended
};

class LineInput {
  public:
    explicit LineInput(std::istream& in);

    // Reads up to the next line feed, which is dropped with a carriage return before it; a line
    // of more than kMaxLineBytes bytes before its line feed comes in pieces of that size, each
    // read by a call of its own. The last line may end with the input instead of a line feed.
    LineRead read(std::string& piece);

    // Reads one line as read() does, keeping only the first piece of a long line and passing
    // over its rest. False at the end of the input.
    bool read_line(std::string& line);

    std::istream& stream() { return in_; }

  private:
    std::istream& in_;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace sotsugyo
