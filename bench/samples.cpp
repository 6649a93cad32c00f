/*
 * Writes and reads the one-line sample format: print_sample puts row, unit and value on one line
 * separated by tabs, and parse_sample splits a line back at its first two tabs.
 */
#include "bench/samples.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace sotsugyo::bench {

void print_sample(std::string_view row, std::string_view unit, double value) {
    // %.17g gives enough significant digits for the double to read back unchanged through strtod.
    std::printf("%.*s\t%.*s\t%.17g\n", static_cast<int>(row.size()), row.data(),
                static_cast<int>(unit.size()), unit.data(), value);
    std::fflush(stdout);
}

bool parse_sample(std::string_view line, Sample& sample) {
    const auto first = line.find('\t');
    if (first == std::string_view::npos) return false;
    const auto second = line.find('\t', first + 1);
    if (second == std::string_view::npos) return false;
    // The text after the second tab is copied so strtod gets a terminated string; trailing text
    // after the number is ignored, while no digits at all reject the line.
    const std::string number(line.substr(second + 1));
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str()) return false;
    sample.row = std::string(line.substr(0, first));
    sample.unit = std::string(line.substr(first + 1, second - first - 1));
    sample.value = value;
    return true;
}

}  // namespace sotsugyo::bench
