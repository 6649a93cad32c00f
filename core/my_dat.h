// my.dat: the text format of the saved record, as written and as read back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/state.h"

namespace sotsugyo {

// The most of my.dat that is read: a real one is some dozens of bytes.
inline constexpr std::size_t kMaxSaveBytes = 1024 * 1024;

// Reads the fields in file order into `record`; throws GameError on a number
// line that holds no number, leaving the fields read before it as read. True when the data held
// the eight lines to their line ends (or ended before them with 0x1A): what comes after them is
// never read, so the start of a longer file gives the same record.
bool read_my(std::string_view data, SavedRecord& record);

// The eight CR LF lines of the record: the bytes of the file.
std::string write_my(const SavedRecord& record);

// The record a first start finds beside the program: level 1, no start counted, no ceremony
// completed, the first ceremony next, no names.
SavedRecord fresh_record();

}  // namespace sotsugyo
