/*
 * Writes a double as short text in two stages: std::to_chars rounds once in scientific form, then
 * string work alone moves the point, so no second rounding can creep in. Zero and non-finite
 * values return early, leaving a finite, non-zero size for the rest. The sign is held apart and
 * put back last.
 */
#include "hydraulics/significant_number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelvo::hydraulics {
namespace {

constexpr double kSmallestPlain = 1e-6;
constexpr double kLargestPlain = 1e15;

// "1.2300" -> "1.23", "5.000" -> "5"; a text without a point as it is.
void DropTrailingZeros(std::string& text) {
  // Without a point the zeros carry value: 123500 must not shrink to 1235.
  if (text.find('.') == std::string::npos) return;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
}

}  // namespace

std::string SignificantNumberText(double value, int digits) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";
  // At most 17 digits, a point and an exponent such as e-308 make 23 characters, so the buffer
  // below suffices.
  digits = std::clamp(digits, 1, 17);

  // to_chars' scientific form rounds to the digits once and never looks at
  // the locale; its digits and exponent then place the point.
  char buffer[40];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                     std::chars_format::scientific, digits - 1);
  const std::string scientific(buffer, written.ptr);
  const size_t e_at = scientific.find('e');
  std::string mantissa = scientific.substr(0, e_at);
  const char* exponent_text = scientific.c_str() + e_at + 1;
  if (*exponent_text == '+') ++exponent_text;  // from_chars takes no plus sign
  int exponent = 0;
  std::from_chars(exponent_text, scientific.c_str() + scientific.size(), exponent);
  const std::string sign = value < 0 ? "-" : "";

  const double magnitude = std::abs(value);
  if (magnitude < kSmallestPlain || magnitude >= kLargestPlain) {
    DropTrailingZeros(mantissa);
    return sign + mantissa + scientific.substr(e_at);
  }

  std::string significant = mantissa;
  significant.erase(std::remove(significant.begin(), significant.end(), '.'), significant.end());
  std::string text;
  if (exponent < 0) {
    // 0.00123456 at four digits: 1.235e-03 gives two zeros, then 1235, so 0.001235.
    text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + significant;
  } else if (static_cast<size_t>(exponent) + 1 >= significant.size()) {
    // 123456 at four digits: 1.235e+05 needs six places, so 1235 gains two zeros.
    text = significant + std::string(static_cast<size_t>(exponent) + 1 - significant.size(), '0');
  } else {
    const size_t before_point = static_cast<size_t>(exponent) + 1;
    // 699.44 at four digits: 6.994e+02 puts three digits before the point.
    text = significant.substr(0, before_point) + "." + significant.substr(before_point);
  }
  DropTrailingZeros(text);
  return sign + text;
}

}  // namespace zelvo::hydraulics
