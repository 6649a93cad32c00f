// Scanning terminal output for raw control characters, and waiting on it from another thread.
#include "tests/text/terminal_output.h"

#include <chrono>

namespace sotsugyo::testing {

// Walks the bytes and returns the index of the first C0 control other than a line feed, of DEL, or
// of the UTF-8 pair C2 80 to C2 9F that encodes a C1 control; for "a\x1b[" it returns 1.
std::optional<std::size_t> first_raw_control(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // At the last byte `next` is 0, so a lone C2 at the end is not reported.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return i;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return i;
    }
    return std::nullopt;
}

// Counts matches that do not overlap, because each search resumes after the end of the last match:
// "aaaa" holds "aa" twice.
int occurrences(const std::string& in, const std::string& text) {
    int count = 0;
    for (auto at = in.find(text); at != std::string::npos; at = in.find(text, at + text.size()))
        ++count;
    return count;
}

// The predicate is checked under the lock at each notify, so output appended between checks is not
// missed; returns false when `count` is still not reached after ten seconds.
bool WatchedOutput::wait_for(const std::string& text, int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return occurrences(text_, text) >= count; });
}

// Returns a copy taken under the lock, so the writing thread can keep appending.
std::string WatchedOutput::text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

// Single characters go through xsputn, so there is one place that appends and notifies; EOF writes
// nothing and returns a value other than EOF, which reports success.
WatchedOutput::int_type WatchedOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize WatchedOutput::xsputn(const char* s, std::streamsize n) {
    {
        std::lock_guard lock(mutex_);
        text_.append(s, static_cast<std::size_t>(n));
    }
    // The notify follows the release of the lock, so a woken waiter can take the mutex at once.
    changed_.notify_all();
    return n;
}

}  // namespace sotsugyo::testing
