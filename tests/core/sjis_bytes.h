// Code page 932 bytes written out in a test, and shown as bytes when an expectation fails.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "core/sjis.h"

namespace sotsugyo {

// "\x82\xA0"_sjis: the bytes exactly as written, a NUL among them included.
inline sjis operator""_sjis(const char* bytes, std::size_t size) {
    return sjis::from_bytes(std::string(bytes, size));
}

inline void PrintTo(const sjis& text, std::ostream* os) {
    *os << ::testing::PrintToString(text.bytes());
}

}  // namespace sotsugyo
