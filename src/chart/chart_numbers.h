#pragma once
// Numbers as the chart writes them: fixed decimals with the thousands
// grouped, locale-free, and a few significant digits where a value is
// named in words.

#include <string>
#include <vector>

namespace zelvo::chart {

// `decimals` places after the point, no grouping, whatever the locale:
// "0.25", "-3.10", "12500".
std::string FixedDigits(double value, int decimals);

// `decimals` places after the point; 10000 and above grouped by commas:
// "0.25", "150", "12,500".
std::string FixedText(double value, int decimals);

// Enough decimals for `significant` digits of the value, at least none:
// 4.2713 "4.27", 1234.5 "1,235", 0.012345 "0.0123".
std::string SignificantText(double value, int significant = 3);

// The decimals for a table column: `significant` digits of its largest
// value, less any trailing zeros that every value shares (25, 50 ... 150
// need none; 62.5 ... 375 need one).
int ColumnDecimals(const std::vector<double>& values, int significant = 4);

}  // namespace zelvo::chart
