// Helpers for reading what terminal mode printed.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <streambuf>
#include <string>

namespace sotsugyo::testing {

// Where in a text the first raw control character is: a C0 control other
// than a line feed, DEL, or a C1 control (U+0080 to U+009F).
std::optional<std::size_t> first_raw_control(const std::string& utf8);

// How often `text` occurs in `in`.
int occurrences(const std::string& in, const std::string& text);

// An output that another thread can wait on.
class WatchedOutput : public std::streambuf {
  public:
    // Waits until `text` has been printed `count` times; false after ten seconds.
    bool wait_for(const std::string& text, int count = 1);
    std::string text() const;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string text_;
};

}  // namespace sotsugyo::testing
