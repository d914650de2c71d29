/*
 * Writes doubles as text through std::to_chars, so the locale plays no part. FixedDigits does the
 * bare conversion; FixedText adds the limit on decimals, drops the minus sign of a zero and groups
 * the thousands. SignificantText and ColumnDecimals both take their decimals from DecimalsFor,
 * which works from the value's power of ten.
 */
#include "chart/chart_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelvo::chart {
namespace {

constexpr int kMostDecimals = 12;
constexpr double kGroupFrom = 10000;

}  // namespace

std::string FixedDigits(double value, int decimals) {
  // Room for any double in fixed notation with the decimals asked.
  char buffer[400];
  // The largest double has 309 digits before the point, so with a sign and the point 89 decimals
  // still fit; a text that outgrows the buffer makes to_chars fail and gives "?".
  const auto [end, failure] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (failure != std::errc()) return "?";
  return std::string(buffer, end);
}

namespace {

std::string Grouped(const std::string& digits) {
  std::string grouped;
  // The leading group takes what is left over: 12500 has first = 2 and gives "12,500", while
  // 150000 has first = 0 and the test on i keeps a comma from leading.
  const size_t first = digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && i >= first && (i - first) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

// Decimals for `significant` digits of a value of this size.
int DecimalsFor(double magnitude, int significant) {
  // Zero, NaN and infinity stop here, as their logarithm has no int to be cast to.
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return 0;
  const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  return std::clamp(significant - 1 - exponent, 0, kMostDecimals);
}

}  // namespace

std::string FixedText(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  std::string text = FixedDigits(value, decimals);
  if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, text.find_first_not_of('-'));  // no "-0.00"
  }
  if (std::fabs(value) < kGroupFrom) return text;
  const bool negative = text[0] == '-';
  const size_t digits_start = negative ? 1 : 0;
  const size_t point = text.find('.');
  const size_t digits_end = point == std::string::npos ? text.size() : point;
  return text.substr(0, digits_start) +
         Grouped(text.substr(digits_start, digits_end - digits_start)) + text.substr(digits_end);
}

std::string SignificantText(double value, int significant) {
  return FixedText(value, DecimalsFor(std::fabs(value), significant));
}

int ColumnDecimals(const std::vector<double>& values, int significant) {
  double largest = 0;
  for (double value : values) largest = std::max(largest, std::fabs(value));
  int decimals = DecimalsFor(largest, significant);
  auto rounded = [](double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
  };
  // True when dropping the last decimal would change the value: 62.5 against 63 keeps its place,
  // 150.0 against 150 does not. The tolerance absorbs floating-point noise.
  auto needs_last_place = [&](double value) {
    return std::fabs(rounded(value, decimals) - rounded(value, decimals - 1)) >
           1e-9 * std::max(1.0, std::fabs(value));
  };
  while (decimals > 0 && std::none_of(values.begin(), values.end(), needs_last_place)) --decimals;
  return decimals;
}

}  // namespace zelvo::chart
