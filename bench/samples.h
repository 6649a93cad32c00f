// What every benchmark program prints: one sample a line, `row<TAB>unit<TAB>value`, read by the
// table and by the pair runner; samples of the same row are summed up into one line of the table.
#pragma once

#include <string>
#include <string_view>

namespace sotsugyo::bench {

struct Sample {
    std::string row;
    std::string unit;
    double value = 0;
};

// Prints a sample on standard output at once, so that a parent that stops reading early still has
// it.
void print_sample(std::string_view row, std::string_view unit, double value);

// Reads one printed line; false for anything else, which callers pass through.
bool parse_sample(std::string_view line, Sample& sample);

// The units of the table: a ratio of two figures of one pair, and the others by name.
inline constexpr std::string_view kRatio = "×";
inline constexpr std::string_view kMilliseconds = "ms";
inline constexpr std::string_view kMicroseconds = "µs";
inline constexpr std::string_view kMebibytes = "MiB";
inline constexpr std::string_view kInstructions = "instructions";

}  // namespace sotsugyo::bench
