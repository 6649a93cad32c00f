// bench_table: reads samples and prints one Markdown table, a line per row in the order the rows
// first came: the median, the smallest and largest sample, and how many there were. Other lines
// pass through to standard error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/samples.h"

namespace {

using sotsugyo::bench::Sample;

struct Row {
    std::string name;
    std::string unit;
    std::vector<double> values;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Enough digits to tell rows apart without pretending to a precision the machine does not have.
std::string number(double value, const std::string& unit) {
    char text[64];
    const double size = std::fabs(value);
    const int decimals = unit == sotsugyo::bench::kRatio ? 2 : size >= 100 ? 0 : size >= 10 ? 1 : 2;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Columns are padded by what a terminal shows: a kana or kanji takes two cells.
std::size_t cells(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        count += length == 3 && lead >= 0xE3 ? 2 : 1;  // U+3000 on: the CJK blocks
        i += static_cast<std::size_t>(length);
    }
    return count;
}

std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width - std::min(width, cells(text)), ' ');
}

}  // namespace

int main() {
    std::vector<Row> rows;
    for (std::string line; std::getline(std::cin, line);) {
        Sample sample;
        if (!sotsugyo::bench::parse_sample(line, sample)) {
            std::cerr << line << '\n';
            continue;
        }
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const Row& r) { return r.name == sample.row; });
        if (row == rows.end()) {
            rows.push_back({sample.row, sample.unit, {}});
            row = rows.end() - 1;
        }
        row->values.push_back(sample.value);
    }

    std::vector<std::vector<std::string>> table = {{"measured", "median", "min–max", "n"}};
    for (const Row& row : rows) {
        const auto [low, high] = std::minmax_element(row.values.begin(), row.values.end());
        const std::string unit = row.unit == sotsugyo::bench::kRatio ? row.unit : ' ' + row.unit;
        table.push_back({row.name, number(median(row.values), row.unit) + unit,
                         number(*low, row.unit) + "–" + number(*high, row.unit) + unit,
                         std::to_string(row.values.size())});
    }
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const auto& line : table)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], cells(line[c]));
    const auto print = [&](const std::vector<std::string>& line) {
        std::string text = "|";
        for (std::size_t c = 0; c < line.size(); ++c)
            text += ' ' + padded(line[c], widths[c]) + " |";
        std::cout << text << '\n';
    };
    print(table.front());
    std::vector<std::string> rule;
    for (const std::size_t width : widths) rule.push_back(std::string(width, '-'));
    print(rule);
    for (std::size_t i = 1; i < table.size(); ++i) print(table[i]);
    return 0;
}
